// What the power map shows: the brightest load, the lines of equal power,
// the markers, the axes for every sign of Xe, the panel and the messages.
#define QTEST_QPA_MOUSE_HANDLING
#include <QRegularExpression>
#include <QStackedWidget>
#include <QtTest>

#include "MapDriver.h"
#include "commands/CommandFront.h"
#include "core/map/MapFigures.h"
#include "ui/map/PowerMapWindow.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

const QColor kGridMarker(230, 30, 30);

// The RL values where the power at XL is half the largest one:
// RL^2 - 6 Re RL + Re^2 + (XL + Xe)^2 = 0.
std::pair<double, double> HalfPowerLoads(double Re, double Xe, double XL) {
    const double b = XL + Xe;
    const double root = std::sqrt(8 * Re * Re - b * b);
    return {3 * Re - root, 3 * Re + root};
}

double NumberAfter(const QString& text, const char* name) {
    const QRegularExpression re(QStringLiteral("%1 = (\\S+) \u03a9").arg(QString::fromUtf8(name)));
    const auto match = re.match(text);
    bool ok = false;
    const double v =
        QLocale().toDouble(match.captured(1).replace(QChar(u'\u2212'), QLatin1Char('-')), &ok);
    return ok ? v : std::nan("");
}

} // namespace

class PowerMapDrawing : public QObject, public MapFixture {
    Q_OBJECT
private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void init() { QVERIFY(OpenMap()); }
    void cleanup() { CloseMainWindow(); }

    void defaultsPeakAtTheConjugateLoad() {
        QCOMPARE(Click(*form_, "Command2"), QStringList());
        QTRY_VERIFY(Panel().contains(QStringLiteral("N = 300")));
        QTRY_VERIFY(!PixelsOf(Grab(), kGridMarker, plot_->axisRect()->rect()).empty());
        const QImage image = Grab();
        const QPointF optimum = Pixel(50, -20);
        const Brightest b = FindBrightest(image);
        QCOMPARE(b.step, 255);
        QVERIFY2(std::abs(b.at.x() - optimum.x()) <= 1 && std::abs(b.at.y() - optimum.y()) <= 1,
                 qPrintable(QStringLiteral("brightest at %1,%2, optimum at %3,%4")
                                .arg(b.at.x())
                                .arg(b.at.y())
                                .arg(optimum.x())
                                .arg(optimum.y())));

        // The grid's marker, a square round its optimum, sits there too.
        const QRect near = QRect(optimum.toPoint(), QSize(1, 1)).adjusted(-20, -20, 20, 20);
        const auto square = PixelsOf(image, kGridMarker, near);
        QVERIFY(square.size() > 20);
        QRect box(square.front(), square.front());
        for (const QPoint& p : square)
            box |= QRect(p, p);
        const QPointF grid = Pixel(form_->SharedSession().LastRun()->optimum.RL,
                                   form_->SharedSession().LastRun()->optimum.XL);
        QVERIFY(std::abs(box.center().x() - grid.x()) <= 1.5);
        QVERIFY(std::abs(box.center().y() - grid.y()) <= 1.5);
        QVERIFY(std::abs(grid.x() - optimum.x()) <= 2 && std::abs(grid.y() - optimum.y()) <= 2);

        QVERIFY(Panel().contains(QStringLiteral("Pmax = E\u00b2/(4\u00b7Re) = 50 W")));
        QVERIFY(Panel().contains(QStringLiteral("XL = \u2212Xe = \u221220 \u03a9")));
        QVERIFY(Panel().contains(QStringLiteral("P = 50 W (100 % di Pmax)")));
        QVERIFY(Panel().contains(QStringLiteral("\u03b7 = RL/(Re + RL) = 50 %")));
    }

    void halfPowerLinePassesThroughHalfPowerLoads() {
        const QImage image = Grab();
        int checked = 0;
        for (double XL : {-120.0, -80.0, 40.0, 60.0}) {
            const auto [left, right] = HalfPowerLoads(50, 20, XL);
            for (double RL : {left, right}) {
                // The formula agrees with the program's arithmetic.
                QVERIFY(std::fabs(*map::LoadPower({100, 50, 20}, {RL, XL}) - 25.0) < 1e-9);
                const QPoint at = Pixel(RL, XL).toPoint();
                const auto line =
                    PixelsOf(image, kLineColour, QRect(at, at).adjusted(-1, -1, 1, 1));
                QVERIFY2(!line.empty(),
                         qPrintable(QStringLiteral("no line at RL %1 XL %2").arg(RL).arg(XL)));
                ++checked;
            }
        }
        QCOMPARE(checked, 8);
        // Halfway between the 50 % and the 60 % line there is none.
        const QPoint between = Pixel(HalfPowerLoads(50, 20, -20).second - 30, -20).toPoint();
        QVERIFY(
            PixelsOf(image, kLineColour, QRect(between, between).adjusted(-1, -1, 1, 1)).empty());
    }

    // The optimum -Xe lies above XL = 0 for a capacitive generator, on it
    // for a resistive one, and the vertical axis grows upwards. The view
    // holds the whole area with its margin, one ohm as long on both axes.
    void axesForEverySignOfXe_data() {
        QTest::addColumn<QString>("Xe");
        QTest::addColumn<double>("xlTop");
        QTest::newRow("inductive") << "20" << 200.0;
        QTest::newRow("capacitive") << "-30" << 300.0;
        QTest::newRow("resistive") << "0" << 500.0;
    }
    void axesForEverySignOfXe() {
        QFETCH(QString, Xe);
        QFETCH(double, xlTop);
        Type(*form_, "Text3", Xe);
        QTRY_VERIFY(plot_->yAxis->range().upper >= xlTop * 1.08 * (1 - 1e-12)); // 4 % margin
        QCOMPARE(plot_->yAxis->range().lower, -plot_->yAxis->range().upper);
        QVERIFY(plot_->xAxis->range().lower <= -20.0);
        QVERIFY(plot_->xAxis->range().upper >= 520.0);
        const QRect rect = plot_->axisRect()->rect();
        QCOMPARE(plot_->xAxis->range().size() / rect.width(),
                 plot_->yAxis->range().size() / rect.height());
        const double optimumXL = -QLocale::c().toDouble(Xe);
        QTRY_COMPARE(FindBrightest(Grab()).step, 255);
        const QImage image = Grab();
        const Brightest b = FindBrightest(image);
        const QPointF optimum = Pixel(50, optimumXL);
        QVERIFY(std::abs(b.at.x() - optimum.x()) <= 1 && std::abs(b.at.y() - optimum.y()) <= 1);
        QVERIFY(plot_->yAxis->coordToPixel(xlTop) < plot_->yAxis->coordToPixel(-xlTop));

        // The map fills the plot from the top row to the bottom one.
        const QRect area = plot_->axisRect()->rect();
        // (The last row lies under the horizontal axis.)
        for (int y : {area.top(), area.bottom() - 1})
            QVERIFY(TableStep(image.pixel(area.center().x(), y)) >= 0);

        // The pointer over the brightest pixel reads the optimum.
        QTest::mouseMove(plot_, b.at.toPoint());
        QTRY_VERIFY(Status().contains(QStringLiteral("di Pmax")));
        const double pixelOhm = plot_->yAxis->range().size() / area.height();
        QVERIFY2(std::fabs(NumberAfter(Status(), "XL") - optimumXL) <= pixelOhm,
                 qPrintable(Status()));
        QVERIFY(std::fabs(NumberAfter(Status(), "RL") - 50) <= pixelOhm);
        QCOMPARE(NumberAfter(Panel(), "XL = \u2212Xe"), optimumXL);
    }

    void noFiniteMaximumWithoutPositiveRe_data() {
        QTest::addColumn<QString>("Re");
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-50";
    }
    void noFiniteMaximumWithoutPositiveRe() {
        // The legend, whose optimum marker is white too, is outside the plot.
        const QRect below = plot_->axisRect()->rect();
        QVERIFY(!below.intersects(plot_->legend->outerRect()));
        QVERIFY(PixelsOf(Grab(), kLineColour, below).size() > 200);
        QFETCH(QString, Re);
        Type(*form_, "Text2", Re);
        QTRY_VERIFY(Panel().contains(QStringLiteral("non ha un massimo finito")));
        QVERIFY(!Panel().contains(QStringLiteral("Pmax = E")));
        QTRY_VERIFY(PixelsOf(Grab(), kLineColour, below).empty());
        QVERIFY(FindBrightest(Grab()).step >= 0);
    }

    void typingChangesTheMap() {
        const QImage before = Grab();
        Type(*form_, "Text2", QStringLiteral("80"));
        // A new plane for a new Re: RL up to 800 ohm, the peak at 80 ohm.
        QTRY_VERIFY(plot_->xAxis->range().upper >= 832.0 * (1 - 1e-12));
        const QCPRange view = plot_->xAxis->range();
        QTRY_VERIFY(Grab() != before);
        const Brightest b = FindBrightest(Grab());
        QVERIFY(std::abs(b.at.x() - Pixel(80, -20).x()) <= 1);
        QTRY_VERIFY(Panel().contains(QStringLiteral("RL = Re = 80 \u03a9")));

        // E alone keeps the view and scales the power.
        Type(*form_, "Text1", QStringLiteral("200"));
        QTRY_VERIFY(Panel().contains(QStringLiteral("= 125 W")));
        QCOMPARE(plot_->xAxis->range(), view);
    }

    void refusedEntryShowsItsMessage_data() {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("text");
        QTest::newRow("letters in E") << QByteArray("Text1") << "abc";
        QTest::newRow("empty Xe") << QByteArray("Text3") << "";
        QTest::newRow("k zero") << QByteArray("Text7") << "0";
        QTest::newRow("k negative") << QByteArray("Text7") << "-3";
    }
    void refusedEntryShowsItsMessage() {
        QFETCH(QByteArray, entry);
        QFETCH(QString, text);
        Type(*form_, entry.constData(), text);
        const LiveResult expected = ReadMapCircuit(form_->SharedSession().Entries());
        QVERIFY(!expected.circuit);
        auto* message = Child<QLabel>(map_, "MapMessage");
        QTRY_VERIFY(message->isVisible());
        QCOMPARE(message->text(), QString::fromStdString(expected.message));
        QVERIFY(!plot_->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        if (entry == "Text7") // the main window's rule, k > 1
            QCOMPARE(message->text(), QStringLiteral("k deve essere maggiore di 1!"));

        Type(*form_, entry.constData(), entry == "Text1" ? "100" : entry == "Text3" ? "20" : "10");
        QTRY_VERIFY(plot_->isVisible());
        QVERIFY(WaitForMap());
        QVERIFY(!message->isVisible());
    }

    // Entries that pass the checks but give powers no axis can hold: a line
    // in place of the map, never the scale of the circuit before.
    void powersBeyondTheScaleShowALine_data() {
        QTest::addColumn<QString>("E");
        QTest::newRow("huge") << "1e130";
        QTest::newRow("tiny") << "1e-160";
    }
    void powersBeyondTheScaleShowALine() {
        QFETCH(QString, E);
        QVERIFY(WaitForMap());
        Type(*form_, "Text1", E);
        auto* message = Child<QLabel>(map_, "MapMessage");
        QTRY_VERIFY(message->isVisible());
        QCOMPARE(message->text(), PowerMapWindow::kPowersOutOfScale);
        QVERIFY(!plot_->isVisible());
        Type(*form_, "Text1", QStringLiteral("100"));
        QTRY_VERIFY(plot_->isVisible());
    }
};

QTEST_MAIN(PowerMapDrawing)
#include "test_power_map.moc"
