// The first view with equal scale: the loads that exist (RL >= 0) fill the
// plot, RL < 0 shows no more than the view's margin, and one ohm is as long
// across as down, for a generator with Xe <= 0 and for every example, in a
// narrow window and a wide one.
#include <QCheckBox>
#include <QtTest>

#include "MapDriver.h"
#include "commands/CommandFront.h"
#include "core/map/MapView.h"
#include "ui/files/CircuitExamples.h"

using namespace potmax;
using namespace potmax::testing;

class MapFirstView : public QObject, public MapFixture {
    Q_OBJECT
private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void init() { QVERIFY(OpenMap()); }
    void cleanup() { CloseMainWindow(); }

    void noMoreThanAMarginOfRLBelowZero_data() {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QSize>("window");
        std::vector<std::pair<QString, QStringList>> circuits = {
            {QStringLiteral("Xe = 0"), {QStringLiteral("Text3=0")}},
            {QStringLiteral("Xe = -30"), {QStringLiteral("Text3=-30")}},
            {QStringLiteral("Xe = -200"), {QStringLiteral("Text3=-200")}},
        };
        const char* entries[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"};
        for (const CircuitExample& example : CircuitExamples()) {
            const EntryTexts& t = example.circuit.entries;
            const std::string* values[] = {&t.E, &t.Re, &t.Xe, &t.RL, &t.XL, &t.N, &t.k};
            QStringList edits;
            for (std::size_t n = 0; n < 7; ++n)
                edits << QStringLiteral("%1=%2").arg(QLatin1String(entries[n]),
                                                     QString::fromStdString(*values[n]));
            circuits.emplace_back(example.name, edits);
        }
        for (const QSize& window : {QSize(1400, 800), QSize(900, 900)})
            for (const auto& [name, edits] : circuits)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2 x %3")
                                             .arg(name)
                                             .arg(window.width())
                                             .arg(window.height())))
                    << edits << window;
    }
    void noMoreThanAMarginOfRLBelowZero() {
        QFETCH(QStringList, edits);
        QFETCH(QSize, window);
        map_->resize(window);
        Apply(*form_, edits);
        QVERIFY(Child<QCheckBox>(map_, "SameScale")->isChecked());
        QTest::mouseClick(Child<QPushButton>(map_, "HomeView"), Qt::LeftButton);
        QVERIFY(WaitForFrame());
        QApplication::processEvents();
        const map::MapMapping m = MapMappingOf(*plot_);
        const Circuit c = ReadMapCircuit(form_->SharedSession().Entries()).circuit.value();
        // The margin of the first view: a share of k |Re| on each side.
        const double margin = map::kViewMargin * c.grid.k * std::fabs(c.generator.Re);
        QVERIFY2(
            m.area.rlMin >= -margin * (1 + 1e-12),
            qPrintable(QStringLiteral("from %1 ohm, margin %2").arg(m.area.rlMin).arg(margin)));
        QVERIFY(m.area.rlMax > c.grid.k * std::fabs(c.generator.Re));
        // One ohm as long across as down.
        QVERIFY2(
            std::fabs(m.RLPerPixel() / m.XLPerPixel() - 1.0) < 1e-9,
            qPrintable(
                QStringLiteral("%1 and %2 ohm a pixel").arg(m.RLPerPixel()).arg(m.XLPerPixel())));
        // On screen: the grey of RL < 0 no wider than the margin, in every row.
        plot_->replot(QCustomPlot::rpImmediateRefresh);
        const QImage image = Grab();
        const QRect r = plot_->axisRect()->rect();
        const double most = margin / m.RLPerPixel() + 1.0;
        for (int y = r.top() + 5; y < r.bottom() - 5; y += 25) {
            int grey = 0;
            for (int x = r.left(); x <= r.right(); ++x)
                grey += IsGrey(image.pixel(x, y));
            QVERIFY2(
                grey <= most,
                qPrintable(
                    QStringLiteral("row %1: %2 grey pixels of %3").arg(y).arg(grey).arg(most)));
        }
        // The optimum in view, away from the edges.
        if (c.generator.Re > 0.0) {
            QVERIFY(m.area.rlMin < c.generator.Re && c.generator.Re < m.area.rlMax);
            QVERIFY(m.area.xlMin < -c.generator.Xe && -c.generator.Xe < m.area.xlMax);
        }
    }
};

QTEST_MAIN(MapFirstView)
#include "test_map_first_view.moc"
