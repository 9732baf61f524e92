// The map in the language it runs in, Italian or (run again with the
// English translator loaded, as potmax --lingua en has it) English: the
// legend's entries whole at every width and with every constraint, the panel
// and the caption in the main window's words, the band of RL < 0 named.
#define QTEST_QPA_MOUSE_HANDLING
#include <QCheckBox>
#include <QLabel>
#include <QtTest>
#include <optional>

#include "MapDriver.h"
#include "tests/support/TestLanguage.h"
#include "ui/common/Language.h"
#include "ui/map/PowerMapWindow.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

bool english = false;

QString Say(const char* italian, const char* inEnglish) {
    return QString::fromUtf8(english ? inEnglish : italian);
}

} // namespace

class MapLanguages : public QObject, public MapFixture {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        ForgetChoices();
        QVERIFY(OpenMap());
    }
    void cleanup() {
        CloseMainWindow();
        ForgetChoices();
    }

    // Each entry with room for its whole name, inside the legend, the
    // legend inside the plot under the map; in more rows when narrow.
    void legendEntriesWhole_data() {
        QTest::addColumn<int>("N");
        QTest::addColumn<int>("constraint");
        QTest::addColumn<int>("width");
        for (int width : {1500, 1000, 700})
            for (int N : {5, 40})
                for (int constraint : {0, 1, 2, 3})
                    QTest::newRow(qPrintable(QStringLiteral("N = %1, constraint %2, %3 wide")
                                                 .arg(N)
                                                 .arg(constraint)
                                                 .arg(width)))
                        << N << constraint << width;
    }
    void legendEntriesWhole() {
        QFETCH(int, N);
        QFETCH(int, constraint);
        QFETCH(int, width);
        map_->resize(width, 800);
        Type(*form_, "Text6", QString::number(N));
        QCOMPARE(Click(*form_, "Command2"), QStringList());
        Choose(constraint);
        // The optimum, the load, the grid's optimum and its dots, and the
        // constrained optimum when there is a constraint.
        const int entries = constraint == 0 ? 4 : 5;
        QTRY_COMPARE(Entries(), entries);
        QVERIFY(WaitForFrame());
        QTRY_VERIFY(!plot_->legend->outerRect().intersects(plot_->axisRect()->rect()));
        plot_->replot(QCustomPlot::rpImmediateRefresh);
        QApplication::processEvents();
        plot_->replot(QCustomPlot::rpImmediateRefresh);
        const QRect legend = plot_->legend->outerRect();
        QVERIFY(QRect(QPoint(0, 0), plot_->size()).contains(legend));
        QVERIFY(legend.top() >= plot_->axisRect()->rect().bottom());
        QStringList names;
        std::vector<QRect> rects;
        for (int n = 0; n < plot_->legend->itemCount(); ++n) {
            auto* item = qobject_cast<QCPPlottableLegendItem*>(plot_->legend->item(n));
            if (!item)
                continue; // an empty cell of the last row
            const QString name = item->plottable()->name();
            names << name;
            const QRect r = item->rect();
            // Its icon, the padding and every letter of its name.
            const QFontMetrics metrics(item->font());
            const int needed = plot_->legend->iconSize().width() +
                               plot_->legend->iconTextPadding() + metrics.horizontalAdvance(name);
            QVERIFY2(
                r.width() >= needed,
                qPrintable(
                    QStringLiteral("%1: %2 of %3 pixels").arg(name).arg(r.width()).arg(needed)));
            QVERIFY2(r.height() >= metrics.height(), qPrintable(name));
            QVERIFY2(legend.contains(item->outerRect()), qPrintable(name));
            for (const QRect& other : rects)
                QVERIFY2(!other.intersects(item->outerRect()), qPrintable(name));
            rects.push_back(item->outerRect());
        }
        qInfo("%d rows: %s", plot_->legend->rowCount(),
              qPrintable(names.join(QStringLiteral(" | "))));
        QCOMPARE(int(names.size()), entries);
        QVERIFY(names.contains(Say("Ottimo teorico", "Theoretical optimum")));
        QVERIFY(names.contains(Say("Carichi della griglia", "Grid loads")));
        // The map keeps its least size under the rows.
        QVERIFY(plot_->axisRect()->rect().height() >= 280);
    }

    // The panel and the caption say the voltage and the grid's optimum as
    // the main window does: Veff and RLott in Italian, Vrms and RLopt in English.
    void panelAndCaptionInTheMainWindowsWords() {
        QCOMPARE(Click(*form_, "Command2"), QStringList());
        QTRY_VERIFY(Panel().contains(QStringLiteral("N = 300, k = 10")));
        const QString panel = Panel();
        QVERIFY2(
            panel.contains(Say("E = 100 Veff, Re = 50 \u03a9", "E = 100 Vrms, Re = 50 \u03a9")),
            qPrintable(panel));
        QVERIFY2(panel.contains(Say("RLott = 50 \u03a9", "RLopt = 50 \u03a9")), qPrintable(panel));
        QVERIFY2(panel.contains(Say("XLott = \u221220 \u03a9", "XLopt = \u221220 \u03a9")),
                 qPrintable(panel));
        if (english)
            QVERIFY(!panel.contains(QStringLiteral("Veff")) &&
                    !panel.contains(QStringLiteral("ott")));
        auto* window = qobject_cast<PowerMapWindow*>(map_);
        QTRY_VERIFY(window->MapPicture().caption.contains(QStringLiteral("N = 300")));
        const QString caption = window->MapPicture().caption;
        QVERIFY2(
            caption.startsWith(Say("E = 100 Veff, Re = 50 \u03a9", "E = 100 Vrms, Re = 50 \u03a9")),
            qPrintable(caption));
        QCOMPARE(window->MapPicture().baseName, Say("mappa-della-potenza", "power-map"));
        QCOMPARE(window->FigurePicture().baseName, Say("figura-della-potenza", "power-figure"));
    }

    // k as the main window takes it: what "calcola Pmax, RLott, XLott"
    // refuses, the map refuses with the same words, in place of the map and
    // in the panel; just above 1 it draws, the optimum inside the view.
    void kByTheMainWindowsRule_data() {
        QTest::addColumn<QString>("k");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("1") << QStringLiteral("1") << false;
        QTest::newRow("0.5") << QStringLiteral("0.5") << false;
        QTest::newRow("0") << QStringLiteral("0") << false;
        QTest::newRow("-2") << QStringLiteral("-2") << false;
        QTest::newRow("1.01") << QStringLiteral("1.01") << true;
        QTest::newRow("2") << QStringLiteral("2") << true;
    }
    void kByTheMainWindowsRule() {
        QFETCH(QString, k);
        QFETCH(bool, drawn);
        Type(*form_, "Text7", k);
        auto* message = Child<QLabel>(map_, "MapMessage");
        if (drawn) {
            QTRY_VERIFY(!message->isVisible() && plot_->isVisible());
            QVERIFY(WaitForMap());
            const QCPRange rl = plot_->xAxis->range();
            QVERIFY(rl.contains(50.0) && rl.upper > 50.0 * 1.005);
            return;
        }
        const QStringList refused = Click(*form_, "Command2");
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused[0], Say("k deve essere maggiore di 1!", "k must be greater than 1!"));
        QTRY_VERIFY(message->isVisible());
        QCOMPARE(message->text(), refused[0]);
        QVERIFY(!plot_->isVisible());
        QVERIFY(Panel().contains(refused[0]));
    }

    // Dragged right, the map shows a band of loads that are not passive: named.
    void bandOfNoPassiveLoadNamed() {
        const QPoint from = plot_->axisRect()->rect().center();
        QTest::mousePress(plot_, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(plot_, from + QPoint(250, 0));
        QTest::mouseRelease(plot_, Qt::LeftButton, Qt::NoModifier, from + QPoint(250, 0));
        QTRY_VERIFY(plot_->xAxis->range().lower < -100.0);
        QVERIFY(WaitForFrame());
        plot_->replot(QCustomPlot::rpImmediateRefresh);
        auto* layer = plot_->findChild<MapLayer*>();
        const QString name = Say("RL < 0: nessun carico passivo", "RL < 0: no passive load");
        const auto found = std::find_if(layer->Labels().begin(), layer->Labels().end(),
                                        [&](const MapLayer::Placed& p) { return p.text == name; });
        QVERIFY(found != layer->Labels().end());
        // In the grey, across it.
        QVERIFY(found->box.right <= Pixel(0, 0).x());
        QVERIFY(found->box.Width() > found->box.Height());
        const QImage image = Grab();
        QVERIFY(IsGrey(image.pixel(QPoint(int(found->box.left) - 3, int(found->box.top)))));
    }

private:
    int Entries() const {
        int count = 0;
        for (int n = 0; n < plot_->legend->itemCount(); ++n)
            count += plot_->legend->item(n) != nullptr;
        return count;
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const TestLanguage language;
    english = language.English();
    MapLanguages test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_map_languages.moc"
