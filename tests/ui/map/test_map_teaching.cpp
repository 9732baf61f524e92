// The map away from its defaults: circles drawn round, one colour for one
// power, the grid of another circuit told as such, the panel and the status
// line true to the entries, the least size, the dark theme.
#define QTEST_QPA_MOUSE_HANDLING
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QtTest>

#include "MapDriver.h"
#include "core/units/Components.h"
#include "core/units/SignificantDigits.h"
#include "ui/common/DisplaySettings.h"
#include "ui/common/FrequencyDigits.h"
#include "ui/map/PlotStyle.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

const QColor kGridMarker(230, 30, 30);

struct CircleFit {
    double cx = 0, cy = 0, r = 0;
    double worst = 0; // largest distance of a point from the circle
};

// The least-squares circle x² + y² + D x + E y + F = 0 through the points.
CircleFit FitCircle(const std::vector<QPointF>& points) {
    double m[3][4] = {};
    for (const QPointF& p : points) {
        const double row[3] = {p.x(), p.y(), 1.0};
        const double rhs = -(p.x() * p.x() + p.y() * p.y());
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                m[i][j] += row[i] * row[j];
            m[i][3] += row[i] * rhs;
        }
    }
    for (int i = 0; i < 3; ++i) // Gauss-Jordan, the system is well posed
        for (int k = 0; k < 3; ++k)
            if (k != i) {
                const double f = m[k][i] / m[i][i];
                for (int j = 0; j < 4; ++j)
                    m[k][j] -= f * m[i][j];
            }
    const double D = m[0][3] / m[0][0], E = m[1][3] / m[1][1], F = m[2][3] / m[2][2];
    CircleFit fit;
    fit.cx = -D / 2;
    fit.cy = -E / 2;
    fit.r = std::sqrt(fit.cx * fit.cx + fit.cy * fit.cy - F);
    for (const QPointF& p : points)
        fit.worst =
            std::max(fit.worst, std::fabs(std::hypot(p.x() - fit.cx, p.y() - fit.cy) - fit.r));
    return fit;
}

} // namespace

class MapTeaching : public QObject, public MapFixture {
    Q_OBJECT
    // On its box, where a user clicks it.
    void ClickSameScale() {
        auto* same = Child<QCheckBox>(map_, "SameScale");
        QTest::mouseClick(same, Qt::LeftButton, Qt::NoModifier, QPoint(8, same->height() / 2));
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void init() { QVERIFY(OpenMap()); }
    void cleanup() {
        CloseMainWindow();
        QApplication::setPalette(QPalette());
        DisplaySettings::Shared().SetDigits(units::kDefaultDigits);
        DisplaySettings::Shared().SetFrequency(units::kDefaultFrequency);
    }

    // The side column's frequency and digits: each reactance of the panel as
    // its component at f, the figures in the digits chosen, both kept.
    void frequencyAndDigitsInTheSideColumn() {
        QTRY_VERIFY2(
            Panel().contains(QStringLiteral(
                "XL = \u2212Xe = \u221220 \u03a9: condensatore C = 159,2 \u00b5F a 50 Hz")),
            qPrintable(Panel()));
        QVERIFY(Panel().contains(QStringLiteral("RL = 53,85 \u03a9, XL = 0 \u03a9\n")));
        auto* frequency = Child<QLineEdit>(map_, "Frequency");
        TypeInto(frequency, QStringLiteral("60"));
        QTest::keyClick(frequency, Qt::Key_Return);
        QTRY_VERIFY2(Panel().contains(QStringLiteral("condensatore C = 132,6 \u00b5F a 60 Hz")),
                     qPrintable(Panel()));
        QCOMPARE(QSettings().value(QStringLiteral("Visualizzazione/frequenza")).toDouble(), 60.0);
        auto* digits = Child<QComboBox>(map_, "SignificantDigits");
        digits->setFocus();
        while (digits->currentData().toInt() != 6)
            QTest::keyClick(digits, Qt::Key_Down);
        QTRY_VERIFY(Panel().contains(QStringLiteral("RL = 53,8516 \u03a9, XL = 0 \u03a9\n")));
        // Chosen in another window, shown here too.
        DisplaySettings::Shared().SetDigits(3);
        QTRY_VERIFY(Panel().contains(QStringLiteral("RL = 53,9 \u03a9, XL = 0 \u03a9\n")));
        QCOMPARE(digits->currentData().toInt(), 3);
        // A frequency refused leaves f as it was, and says so.
        TypeInto(frequency, QStringLiteral("abc"));
        QTest::keyClick(frequency, Qt::Key_Return);
        auto* message = Child<QLabel>(map_, "FrequencyMessage");
        QTRY_VERIFY(message->isVisible());
        QCOMPARE(message->text(), FrequencyRefusedText(60));
        QVERIFY(Panel().contains(QStringLiteral("a 60 Hz")));
    }

    // The 50 % line, as drawn in device pixels, is a circle within a pixel
    // round (3 Re, -Xe) of radius 2√2 Re; not so once "Stessa scala" is off.
    void linesOfEqualPowerAreCircles_data() {
        QTest::addColumn<QString>("Xe");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("sameScale");
        QTest::newRow("defaults") << "20" << QSize(1000, 760) << true;
        QTest::newRow("Xe = -30") << "-30" << QSize(1000, 760) << true;
        QTest::newRow("Xe = 0") << "0" << QSize(1000, 760) << true;
        QTest::newRow("1900 x 1150") << "20" << QSize(1900, 1150) << true;
        QTest::newRow("Xe = 0, filled") << "0" << QSize(1900, 1150) << false;
    }
    void linesOfEqualPowerAreCircles() {
        QFETCH(QString, Xe);
        QFETCH(QSize, window);
        QFETCH(bool, sameScale);
        map_->resize(window);
        Type(*form_, "Text3", Xe);
        if (!sameScale)
            ClickSameScale();
        const double xe = QLocale::c().toDouble(Xe);
        const double half = 10 * (xe != 0 ? std::fabs(xe) : 50) * 1.08; // a margin of 4 %
        auto* layer = plot_->findChild<MapLayer*>();
        // The new view, its frame computed for it.
        QTRY_VERIFY(plot_->yAxis->range().upper >= half * (1 - 1e-12) &&
                    (sameScale || plot_->yAxis->range().upper <= half * (1 + 1e-12)));
        QTRY_VERIFY(!layer->Frame().lines.empty() &&
                    layer->Frame().area.xlMax == plot_->yAxis->range().upper &&
                    layer->Frame().image.size() == plot_->axisRect()->rect().size());
        QVERIFY(WaitForMap());
        const QPointF centre = Pixel(150, -xe);
        const double ratio = plot_->devicePixelRatioF();
        std::vector<QPointF> points;
        for (const QPolygonF& piece : layer->Frame().lines[4].lines)
            for (const QPointF& p : piece)
                points.push_back(Pixel(p.x(), p.y()) * ratio);
        QVERIFY(points.size() > 20);
        const CircleFit fit = FitCircle(points);
        const double radius = std::sqrt(8.0) * 50 * plot_->axisRect()->rect().width() /
                              plot_->xAxis->range().size() * ratio;
        qInfo("%s: %zu points, centre (%.2f, %.2f) px, radius %.2f px (expected %.2f), worst "
              "distance %.3f px",
              QTest::currentDataTag(), points.size(), fit.cx, fit.cy, fit.r, radius, fit.worst);
        if (sameScale) {
            QVERIFY(fit.worst < 1.0);
            QVERIFY(std::fabs(fit.r - radius) < 1.0);
            QVERIFY(std::hypot(fit.cx - centre.x() * ratio, fit.cy - centre.y() * ratio) < 1.0);
        } else {
            QVERIFY(fit.worst > 5.0); // an ellipse: the test can tell
        }
    }

    // "Stessa scala" on at first, kept in the settings; off, the map fills
    // the plot with the first area and its margin.
    void sameScaleIsAChoiceKept() {
        auto* same = Child<QCheckBox>(map_, "SameScale");
        QVERIFY(same->isChecked());
        QVERIFY(!same->accessibleName().isEmpty());
        ClickSameScale();
        QVERIFY(!same->isChecked());
        QTRY_COMPARE(plot_->xAxis->range().lower, -20.0);
        QCOMPARE(plot_->xAxis->range().upper, 520.0);
        QCOMPARE(plot_->yAxis->range().lower, -216.0);
        QCOMPARE(plot_->yAxis->range().upper, 216.0);
        QPointer<QWidget> window = map_;
        map_->close();
        QTRY_VERIFY(!window);
        QTest::mouseClick(Child<QPushButton>(*form_, "MapButton"), Qt::LeftButton);
        QTRY_VERIFY(MapWindowOrNull());
        map_ = MapWindowOrNull();
        QVERIFY(!Child<QCheckBox>(map_, "SameScale")->isChecked());
    }

    // One colour, one power: the scale stays at Pmax after a pan and a
    // zoom, and reaches the 2.5 MW of Re = 0.001; without a finite Pmax it
    // is the largest power in view, and says so.
    void coloursMeanOnePower() {
        auto* scale = Child<QWidget>(map_, "ColourScale");
        auto* colourScale = plot_->findChild<QCPColorScale*>();
        QCOMPARE(scale->accessibleDescription(), QStringLiteral("da 0 a 50 W"));
        const double home = plot_->xAxis->range().size();
        const QPoint from = plot_->axisRect()->rect().center();
        QTest::mousePress(plot_, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(plot_, from - QPoint(200, 120));
        QTest::mouseRelease(plot_, Qt::LeftButton, Qt::NoModifier, from - QPoint(200, 120));
        for (int n = 0; n < 10; ++n)
            Wheel(plot_->axisRect()->rect().topRight() + QPoint(-5, 5), 1);
        QTRY_VERIFY(plot_->xAxis->range().size() < 0.5 * home);
        QTRY_VERIFY(plot_->xAxis->range().lower > 200);
        QVERIFY(WaitForMap());
        QCOMPARE(scale->accessibleDescription(), QStringLiteral("da 0 a 50 W"));
        QCOMPARE(colourScale->dataRange().upper, 50.0);
        QCOMPARE(colourScale->label(), QStringLiteral("P [W]"));

        Type(*form_, "Text2", QStringLiteral("0.001"));
        QTRY_COMPARE(scale->accessibleDescription(), QStringLiteral("da 0 a 2,5\u00b710\u2076 W"));
        Type(*form_, "Text2", QStringLiteral("0"));
        QTRY_VERIFY(colourScale->label().contains(QStringLiteral("fino al massimo visibile")));
        QVERIFY(scale->accessibleDescription() != QStringLiteral("da 0 a 2,5\u00b710\u2076 W"));
    }

    // A grid of another circuit: the panel says so with that circuit, and
    // its marker leaves this map and the legend.
    void gridOfAnotherCircuitIsToldAsSuch() {
        Type(*form_, "Text6", QStringLiteral("5"));
        QCOMPARE(Click(*form_, "Command2"), QStringList());
        QTRY_VERIFY(!PixelsOf(Grab(), kGridMarker, plot_->axisRect()->rect()).empty());
        QVERIFY(Panel().contains(QStringLiteral("Ottimo della griglia\n")));
        Type(*form_, "Text1", QStringLiteral("200"));
        QTRY_VERIFY(Panel().contains(QStringLiteral("Ottimo della griglia (altro circuito)")));
        QVERIFY(Panel().contains(QStringLiteral("E = 100 Veff, Re = 50 \u03a9, Xe = 20 \u03a9")));
        QVERIFY(Panel().contains(QStringLiteral("Pmax = E\u00b2/(4\u00b7Re) = 200 W")));
        QVERIFY(Panel().contains(QStringLiteral("Pmax teorico di quel circuito = 50 W")));
        QVERIFY(Panel().contains(QStringLiteral("differenza dalla teoria: \u221212,66 %")));
        QTRY_VERIFY(PixelsOf(Grab(), kGridMarker, plot_->axisRect()->rect()).empty());
        QCOMPARE(plot_->legend->itemCount(), 2);
        Type(*form_, "Text1", QStringLiteral("100"));
        QTRY_VERIFY(!PixelsOf(Grab(), kGridMarker, plot_->axisRect()->rect()).empty());
        QVERIFY(!Panel().contains(QStringLiteral("altro circuito")));
    }

    // Entries the map cannot draw or the checks refuse: the panel tells the
    // true cause for the text now typed, and no figure of an earlier one.
    void panelTellsTheTruth_data() {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QStringList>("absent");
        const QStringList defaults = {QStringLiteral("= 50 W"), QStringLiteral("Re = 50 \u03a9")};
        QTest::newRow("E = 1,5 refused")
            << QStringList{QStringLiteral("Text1=1,5")} << QStringLiteral("Errore")
            << QStringList{QStringLiteral("Pmax"), QStringLiteral("\u03a9")};
        QTest::newRow("Re = 1e-320") << QStringList{QStringLiteral("Text2=1e-320")}
                                     << QStringLiteral("troppo grande per essere calcolato")
                                     << QStringList{QStringLiteral("2500"), QStringLiteral("98,04"),
                                                    QStringLiteral("Re = 1 \u03a9")};
        QTest::newRow("Re = 4.9e-324")
            << QStringList{QStringLiteral("Text2=4.9e-324")} << QStringLiteral("P = 200 W")
            << QStringList{QStringLiteral("Re = 4 \u03a9"), QStringLiteral("= 50 W")};
        QTest::newRow("Xe = 1e308")
            << QStringList{QStringLiteral("Text3=1e308")}
            << QStringLiteral("XL = \u2212Xe = \u22121\u00b710\u00b3\u2070\u2078 \u03a9")
            << QStringList{QStringLiteral("\u22121 \u03a9")};
        QTest::newRow("E = 1e155")
            << QStringList{QStringLiteral("Text1=1e155")}
            << QStringLiteral("troppo grande per essere calcolato")
            << QStringList{QStringLiteral("Re \u2264 0"), QStringLiteral("massimo finito")} +
                   defaults;
        QTest::newRow("E = 1e308") << QStringList{QStringLiteral("Text1=1e308")}
                                   << QStringLiteral("P non definita: i numeri sono troppo grandi")
                                   << QStringList{QStringLiteral("nulla")} + defaults;
        QTest::newRow("huge load")
            << QStringList{QStringLiteral("Text4=1e308"), QStringLiteral("Text5=-1e308")}
            << QStringLiteral("P non definita: i numeri sono troppo grandi")
            << QStringList{QStringLiteral("nulla")};
        QTest::newRow("Re = -5") << QStringList{QStringLiteral("Text2=-5")}
                                 << QStringLiteral("il generatore non \u00e8 passivo")
                                 << QStringList{QStringLiteral("\u03b7"), QStringLiteral("111")};
    }
    void panelTellsTheTruth() {
        QFETCH(QStringList, edits);
        QFETCH(QString, sentence);
        QFETCH(QStringList, absent);
        QTest::mouseMove(plot_, plot_->axisRect()->rect().center());
        QTRY_VERIFY(!Status().isEmpty());
        Apply(*form_, edits);
        QTRY_VERIFY2(Panel().contains(sentence), qPrintable(Panel()));
        for (const QString& a : absent)
            QVERIFY2(!Panel().contains(a), qPrintable(a + QStringLiteral(" in: ") + Panel()));
        QCOMPARE(Child<QWidget>(map_, "MapPanel")
                     ->accessibleDescription()
                     .replace(QChar(0xa0), QLatin1Char(' ')),
                 Panel());
        // The status line shows the map's reading only while there is a map.
        auto* message = Child<QLabel>(map_, "MapMessage");
        if (message->isVisible())
            QCOMPARE(Status(), QString());
        for (const QString& a : absent)
            QVERIFY2(!Status().contains(a), qPrintable(Status()));
    }

    // The reading follows the entries and the wheel under a resting
    // pointer, and goes when the pointer leaves the plot.
    void statusLineStaysCurrent() {
        const QPoint at = Pixel(150, -20).toPoint();
        QTest::mouseMove(plot_, at);
        QTRY_VERIFY(Status().contains(QStringLiteral("di Pmax")));
        const QString before = Status();
        Type(*form_, "Text1", QStringLiteral("200"));
        QTRY_VERIFY(Status() != before);
        QVERIFY(Status().contains(QStringLiteral("RL = ")));
        const QString afterEntry = Status();
        Wheel(plot_->axisRect()->rect().topLeft() + QPoint(5, 5), 3);
        QTRY_VERIFY(Status() != afterEntry);
        // Deep in: as many digits as a pixel needs.
        for (int n = 0; n < 100; ++n) {
            Wheel(at, 1);
            QApplication::processEvents();
        }
        QTRY_VERIFY(plot_->xAxis->range().size() < 1e-3);
        QTRY_VERIFY(Status().contains(QStringLiteral("RL = ")));
        const QString deep = Status().section(QStringLiteral(" \u03a9"), 0, 0);
        QVERIFY2(deep.size() > QStringLiteral("RL = 150,001").size(), qPrintable(Status()));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(plot_, &leave);
        QTRY_COMPARE(Status(), QString());
        Type(*form_, "Text1", QStringLiteral("100"));
        QTest::qWait(0);
        QCOMPARE(Status(), QString());
    }

    // Deep zoom: neighbouring tick labels differ, and no tick label of the
    // map's axes is cut by the plot's edge.
    void tickLabelsTellTheirTicksApart() {
        for (int n = 0; n < 100; ++n) {
            Wheel(Pixel(50, -20).toPoint(), 1);
            QApplication::processEvents();
        }
        QTRY_VERIFY(plot_->xAxis->range().size() < 1e-3);
        plot_->replot(QCustomPlot::rpImmediateRefresh);
        for (QCPAxis* axis : {plot_->xAxis, plot_->yAxis}) {
            const QVector<QString> labels = axis->tickVectorLabels();
            QVERIFY(labels.size() >= 2);
            for (qsizetype n = 1; n < labels.size(); ++n)
                QVERIFY2(labels[n] != labels[n - 1], qPrintable(labels.join(QLatin1Char(' '))));
        }
        // The first view: the top tick of XL fits above the plot's edge.
        QTest::mouseClick(Child<QPushButton>(map_, "HomeView"), Qt::LeftButton);
        QTRY_VERIFY(plot_->xAxis->range().size() > 100);
        plot_->replot(QCustomPlot::rpImmediateRefresh);
        const QVector<double> ticks = plot_->yAxis->tickVector();
        QVERIFY(!ticks.isEmpty());
        const double top = plot_->yAxis->coordToPixel(ticks.back());
        QVERIFY(top - plot_->fontMetrics().height() / 2.0 >= 0);
    }

    // The panel: no caret, and its exact values one copy away.
    void panelHasNoCaretAndCopiesExactValues() {
        auto* panel = Child<QPlainTextEdit>(map_, "MapPanel");
        QCOMPARE(panel->cursorWidth(), 0);
        QVERIFY(!(panel->textInteractionFlags() & Qt::TextSelectableByKeyboard));
        QVERIFY(!(panel->textInteractionFlags() & Qt::TextEditable));
        Type(*form_, "Text4", QStringLiteral("54"));
        QTRY_VERIFY(Panel().contains(QStringLiteral("P = 49,93 W")));
        QGuiApplication::clipboard()->clear();
        auto* exact = Child<QAction>(panel, "CopyExactAction");
        QCOMPARE(exact->text(), QStringLiteral("Copia valori esatti"));
        exact->trigger();
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.contains(QStringLiteral("P = 49,92603550295858")), qPrintable(copied));
        QVERIFY(copied.contains(QStringLiteral("Pmax = E\u00b2/(4\u00b7Re) = 50 W")));
    }

    // The least size: the map keeps 360 x 280 pixels, the side column
    // narrows first, and no section title is cut.
    void leastSizeKeepsTheMapReadable() {
        map_->resize(100, 100);
        QTRY_VERIFY(map_->width() < 1000);
        QApplication::processEvents();
        plot_->replot(QCustomPlot::rpImmediateRefresh);
        const QRect r = plot_->axisRect()->rect();
        qInfo("least window %dx%d, map %dx%d", map_->width(), map_->height(), r.width(),
              r.height());
        QVERIFY(r.width() >= 360 && r.height() >= 280);
        QVERIFY(map_->width() <= 1000 && map_->height() <= 700);
        for (const char* name : {"SectionRL", "SectionXL"}) {
            auto* section = Child<QCustomPlot>(map_, name);
            section->replot(QCustomPlot::rpImmediateRefresh);
            const int title = section->fontMetrics().horizontalAdvance(section->xAxis->label());
            // Centred under the axis: whole inside the section's own width.
            const int centre = section->axisRect()->rect().center().x();
            qInfo("%s: title %d px centred at %d of %d px", name, title, centre, section->width());
            QVERIFY2(centre - title / 2 >= 0 && centre + title / 2 <= section->width(), name);
            QVERIFY(section->height() >= 100);
        }
        QVERIFY(Child<QWidget>(map_, "MapPanel")->width() >= 100);
    }

    // Dark theme: the section curves at 4.5:1 at least on their ground.
    void sectionCurvesLegibleInTheDark_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void sectionCurvesLegibleInTheDark() {
        QFETCH(bool, dark);
        if (dark) {
            CloseMainWindow();
            QPalette p;
            p.setColor(QPalette::Window, QColor(45, 45, 48));
            p.setColor(QPalette::WindowText, QColor(230, 230, 230));
            p.setColor(QPalette::Base, QColor(30, 30, 32));
            p.setColor(QPalette::Text, QColor(230, 230, 230));
            p.setColor(QPalette::Highlight, QColor(42, 63, 128)); // a dark blue
            QApplication::setPalette(p);
            QVERIFY(OpenMap());
        }
        for (const char* name : {"SectionRL", "SectionXL"}) {
            auto* section = Child<QCustomPlot>(map_, name);
            const QColor curve = section->graph(0)->pen().color();
            const QColor ground = section->axisRect()->backgroundBrush().color();
            const double ratio = ContrastRatio(curve, ground);
            qInfo("%s %s: curve %s on %s, contrast %.2f:1", QTest::currentDataTag(), name,
                  qPrintable(curve.name()), qPrintable(ground.name()), ratio);
            QVERIFY(ratio >= 4.5);
            // The pixels drawn: the curve's own colour on the grabbed plot.
            const QImage image = section->grab().toImage();
            int found = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    found += ContrastRatio(image.pixelColor(x, y), ground) >= 4.5 &&
                             std::abs(image.pixelColor(x, y).hue() - curve.hue()) < 10 &&
                             image.pixelColor(x, y).saturation() > 60;
            QVERIFY2(found > 100, qPrintable(QString::number(found)));
        }
        if (dark)
            QVERIFY(ContrastRatio(QColor(42, 63, 128), QColor(30, 30, 32)) < 4.5);
    }

    // A section's maximum out of view is neither marked nor named.
    void sectionLabelOnlyInView() {
        const QPoint from = plot_->axisRect()->rect().center();
        QTest::mousePress(plot_, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(plot_, from - QPoint(400, 0));
        QTest::mouseRelease(plot_, Qt::LeftButton, Qt::NoModifier, from - QPoint(400, 0));
        QTRY_VERIFY(plot_->xAxis->range().lower > 60);
        auto* section = Child<QCustomPlot>(map_, "SectionRL");
        QTRY_VERIFY(!section->item(0)->visible());
        QCOMPARE(section->graph(1)->dataCount(), 0);
        QVERIFY(Child<QCustomPlot>(map_, "SectionXL")->item(0)->visible());
    }
};

QTEST_MAIN(MapTeaching)
#include "test_map_teaching.moc"
