#define QTEST_QPA_MOUSE_HANDLING
#include <QLabel>
#include <QToolTip>
#include <QtTest>
#include <bit>
#include <set>
#include <string>

#include "PlaneFixture.h"
#include "input/NumberReading.h"
#include "tests/support/RecordSlots.h"
#include "ui/common/NumberText.h"

using namespace potmax;
using namespace potmax::test;

namespace {

quint64 Bits(double value) { return std::bit_cast<quint64>(value); }

QString Tip(const char* rl, const char* xl) {
    return QStringLiteral("RL = %1 ohm\" ; XL = %2 ohm").arg(QLatin1String(rl), QLatin1String(xl));
}

} // namespace

class CursorReadout : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QLocale::setDefault(QLocale::c());
        fixture = std::make_unique<PlaneFixture>();
        QVERIFY(fixture->RunDefaults());
    }
    void cleanup() { fixture.reset(); }

    // Exact plane points, as the mouse-move handler receives them, over the
    // plane drawn for the defaults (k = 10).
    void planePoints_data() {
        QTest::addColumn<QString>("E");
        QTest::addColumn<QString>("Re");
        QTest::addColumn<QString>("Xe");
        QTest::addColumn<double>("k"); // as the last command stored it
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("power");
        const auto row = [](const char* name, const char* E, const char* Re, const char* Xe,
                            double k, float x, float y, QString tip, const char* power) {
            QTest::newRow(name) << QString::fromLatin1(E) << QString::fromLatin1(Re)
                                << QString::fromLatin1(Xe) << k << x << y << tip
                                << QString::fromUtf8(power);
        };
        row("marker", "100", "50", "20", 10, 10, 45, Tip("50.000", "-20.00"), "50.000");
        row("left edge", "100", "50", "20", 10, 0, 45, Tip("0.000", "-20.00"), "0.000");
        row("red line", "100", "50", "20", 10, 10, 50, Tip("50.000", "0.00"), "48.077");
        row("top edge", "100", "50", "20", 10, 10, 100, Tip("50.000", "200.00"), "8.562");
        row("bottom edge", "100", "50", "20", 10, 10, 0, Tip("50.000", "-200.00"), "11.792");
        row("right edge", "100", "50", "20", 10, 100, 45, Tip("500.000", "-20.00"), "16.529");
        row("Xe = 0", "100", "50", "0", 10, 10, 80, Tip("50.000", "0.00"), "50.000");
        // Edited without a new command: the drawn plane, the edited circuit.
        row("E edited to 200", "200", "50", "20", 10, 10, 45, Tip("50.000", "-20.00"), "200.000");
        // A refused command with k = 0.5 still stored its k.
        row("k = 0.5 right edge", "100", "50", "20", 0.5, 100, 45, Tip("25.000", "-1.00"),
            "41.764");
        // A negative Xe keeps its sign, as the grid and the marker do: the
        // marker of Xe = -20 reads the maximum 50 - j(-20).
        row("negative Xe at the marker", "100", "50", "-20", 10, 10, 45, Tip("50.000", "20.00"),
            "50.000");
        row("negative Xe on the red line", "100", "50", "-20", 10, 10, 50, Tip("50.000", "0.00"),
            "48.077");
        row("negative Xe at the top", "100", "50", "-20", 10, 10, 100, Tip("50.000", "-200.00"),
            "8.562");
        // Entries are not checked: what does not begin with a number is 0.
        row("empty Re", "100", "", "20", 10, 50, 60, Tip("0.000", "40.00"), "0.000");
        row("E not a number", "abc", "50", "20", 10, 10, 45, Tip("50.000", "-20.00"), "0.000");
        row("leading number", "100x", "50.0", "2e1", 10, 10, 45, Tip("50.000", "-20.00"), "50.000");
        // Re = 0 and XL = -Xe: the total impedance is zero.
        row("zero impedance", "100", "0", "20", 10, 0, 45, Tip("0.000", "-20.00"), "non definita");
        // Products beyond the range of a Double.
        row("power overflows", "1e200", "50", "20", 10, 10, 45, Tip("50.000", "-20.00"),
            "non definita");
        row("load overflows", "100", "1e400", "20", 10, 10, 45,
            QStringLiteral("RL e XL non calcolabili: valori troppo grandi"), "non definita");
        row("load not a number", "100", "1e400", "20", 10, 0, 45,
            QStringLiteral("RL e XL non calcolabili: valori troppo grandi"), "non definita");
    }
    void planePoints() {
        QFETCH(QString, E);
        QFETCH(QString, Re);
        QFETCH(QString, Xe);
        QFETCH(double, k);
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(QString, tip);
        QFETCH(QString, power);
        fixture->text1.setText(E);
        fixture->text2.setText(Re);
        fixture->text3.setText(Xe);
        fixture->state.k = k;
        fixture->Form().Picture1MouseMove(Qt::NoButton, Qt::NoModifier, x, y);
        QCOMPARE(fixture->Plot().toolTip(), tip);
        QCOMPARE(Label1().text(), power);
        const bool defined = power.front().isDigit() || power.front() == QLatin1Char('-');
        QCOMPARE(Label1().accessibleDescription(), defined ? power + QStringLiteral(" W") : power);
        QVERIFY(fixture->Plot().accessibleDescription().contains(tip));
        QVERIFY(fixture->Plot().accessibleDescription().contains(power));
    }

    // Inexact inputs, where every other order of the read-out's arithmetic
    // rounds differently: RLPoint and XLPoint to the bit.
    void loadToTheBit_data() {
        QTest::addColumn<QString>("Re");
        QTest::addColumn<QString>("Xe");
        QTest::addColumn<double>("k");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::newRow("1") << "12345.678"
                           << "0.7" << 3.7 << 0.1f << 88.8f;
        QTest::newRow("2") << "0.3"
                           << "2.9" << 13.9 << 99.9f << 12.34f;
        QTest::newRow("3") << "12345.678"
                           << "0.7" << 7.3 << 61.83f << 71.3f;
        QTest::newRow("4") << "0.3"
                           << "33.1" << 7.3 << 61.83f << 97.03f;
        QTest::newRow("5") << "12345.678"
                           << "19.7" << 1.1 << 0.1f << 50.1f;
    }
    void loadToTheBit() {
        QFETCH(QString, Re);
        QFETCH(QString, Xe);
        QFETCH(double, k);
        QFETCH(float, x);
        QFETCH(float, y);
        fixture->text2.setText(Re);
        fixture->text3.setText(Xe);
        fixture->state.k = k;
        fixture->Form().Picture1MouseMove(Qt::NoButton, Qt::NoModifier, x, y);
        const double re = ReadNumber(Re.toStdString());
        const double xe = ReadNumber(Xe.toStdString());
        const double px = x;
        const double py = y;
        const double rl = ((px / 100) * k) * re;
        const double xl = xe * (((py - 50) / 50) * k);
        QCOMPARE(Bits(fixture->state.RLPoint), Bits(rl));
        QCOMPARE(Bits(fixture->state.XLPoint), Bits(xl));
        // The rows tell the written order from the others.
        for (double other : {((px * k) / 100) * re, (px / 100) * (k * re), (px * k * re) / 100,
                             px * (k * re) / 100, ((px * re) / 100) * k})
            QVERIFY(Bits(other) != Bits(rl));
        for (double other :
             {(xe * ((py - 50) / 50)) * k, xe * ((py - 50) * k) / 50, ((py - 50) / 50) * (k * xe),
              xe * k * (py - 50) / 50, ((xe * (py - 50)) / 50) * k})
            QVERIFY(Bits(other) != Bits(xl));
    }

    // The generator as the entries stand and the load under the cursor, with
    // its sequence: the entered load, its power, the grid and its results
    // stay as the commands left them.
    void recordHoldsTheLoadUnderTheCursor() {
        testing::FillWithSentinels(fixture->state);
        fixture->state.k = 10;
        const testing::RecordSlots before = testing::SlotsOf(fixture->state);
        fixture->Form().Picture1MouseMove(Qt::LeftButton, Qt::ShiftModifier, 10, 45);
        const std::set<std::string> written = {"E",        "Re",       "Xe",           "RLPoint",
                                               "XLPoint",  "PL",       "IL",           "VL",
                                               "OperandA", "OperandB", "ComplexResult"};
        const auto changed = testing::ChangedSlots(before, testing::SlotsOf(fixture->state));
        QCOMPARE(QString::fromStdString(testing::Joined(changed)),
                 QString::fromStdString(testing::Joined(written)));
        QCOMPARE(fixture->state.E, 100.0);
        QCOMPARE(fixture->state.Re, 50.0);
        QCOMPARE(fixture->state.Xe, 20.0);
        QCOMPARE(fixture->state.RLPoint, 50.0);
        QCOMPARE(fixture->state.XLPoint, -20.0);
        QCOMPARE(fixture->state.PL, 50.0);
        QCOMPARE(fixture->state.IL.real, 1.0);
        QCOMPARE(fixture->state.IL.imag, 0.0);
        QCOMPARE(Label1().text(), QStringLiteral("50.000"));
    }

    void anUndefinedPowerKeepsTheLastDefinedOneInTheRecord() {
        fixture->Form().Picture1MouseMove(Qt::NoButton, Qt::NoModifier, 10, 45);
        fixture->text2.setText(QStringLiteral("0"));
        fixture->Form().Picture1MouseMove(Qt::NoButton, Qt::NoModifier, 0, 45);
        QCOMPARE(fixture->state.PL, 50.0);
        QCOMPARE(Label1().text(), QStringLiteral("non definita"));
        // The next defined point shows again.
        fixture->Form().Picture1MouseMove(Qt::NoButton, Qt::NoModifier, 0, 60);
        QCOMPARE(Label1().text(), QStringLiteral("0.000"));
    }

    void noEntriesReadAsEmpty() {
        CircuitState state;
        state.k = 10;
        PlaneWindow window(state, GeneratorEntries{});
        window.Open()->Picture1MouseMove(Qt::NoButton, Qt::NoModifier, 10, 45);
        QCOMPARE(window.Current()->Picture1().toolTip(), Tip("0.000", "0.00"));
        QCOMPARE(window.Current()->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("non definita"));
    }

    void italianSeparators() {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        fixture->text2.setText(QStringLiteral("50.0")); // entries keep the point
        fixture->Form().Picture1MouseMove(Qt::NoButton, Qt::NoModifier, 10, 45);
        QCOMPARE(fixture->Plot().toolTip(), QStringLiteral("RL = 50,000 ohm\" ; XL = -20,00 ohm"));
        QCOMPARE(Label1().text(), QStringLiteral("50,000"));
        fixture->Form().Picture1MouseMove(Qt::NoButton, Qt::NoModifier, 10, 50);
        QCOMPARE(Label1().text(), QStringLiteral("48,077"));
    }

    // The real mouse over the plot: the read-out of the pixel's plane point,
    // and the tooltip going along with the cursor.
    void mouseOverTheMarker() {
        DrawingSurface& plot = fixture->Plot();
        QVERIFY(QTest::qWaitForWindowExposed(&fixture->Form()));
        // Pixel (77, 359) of 773 x 653, the plane point (9.961..., 45.023...),
        // shows the marker's black centre and reads the optimum itself.
        QTest::mouseMove(&plot, PlanePosition(plot, 10, 45));
        QTRY_COMPARE(Label1().text(), QStringLiteral("50.000"));
        QCOMPARE(plot.toolTip(), Tip("50.000", "-20.00"));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), Tip("50.000", "-20.00"));
        // Beside the marker, the pixel's plane point: pixel (77, 346) is
        // (9.961..., 47.013...).
        QTest::mouseMove(&plot, PlanePosition(plot, 10, 47));
        QTRY_COMPARE(plot.toolTip(), Tip("49.806", "-11.94"));

        // Row 326 holds y = 50 and reads 50.077 of it.
        QTest::mouseMove(&plot, PlanePosition(plot, 0, 50));
        QTRY_COMPARE(plot.toolTip(), Tip("0.000", "0.31"));
        QCOMPARE(Label1().text(), QStringLiteral("0.000"));
        QTRY_COMPARE(QToolTip::text(), Tip("0.000", "0.31"));

        // The top-left pixel is the plane point (0, 100).
        QTest::mouseMove(&plot, PlanePosition(plot, 0, 100));
        QTRY_COMPARE(plot.toolTip(), Tip("0.000", "200.00"));
    }

    void mouseReadsTheEntriesAsTheyStand() {
        DrawingSurface& plot = fixture->Plot();
        QVERIFY(QTest::qWaitForWindowExposed(&fixture->Form()));
        // Off the marker, whose centre reads the optimum of its run.
        const QPoint at = PlanePosition(plot, 10, 47);
        QTest::mouseMove(&plot, at + QPoint(5, 5)); // wherever the pointer was before
        QTest::mouseMove(&plot, at);
        QTRY_VERIFY(!Label1().text().isEmpty());
        const double at100 = fixture->state.PL;
        // Twice the E, four times the power, to the bit.
        fixture->text1.setText(QStringLiteral("200"));
        QTest::mouseMove(&plot, at + QPoint(0, 1));
        QTest::mouseMove(&plot, at);
        QTRY_COMPARE(fixture->state.PL, 4 * at100);
        QCOMPARE(Label1().text(), FixedText(4 * at100, 3));
        // With Re = Xe = 0 the left column has no impedance at all.
        fixture->text2.setText(QStringLiteral("0"));
        fixture->text3.setText(QStringLiteral("0"));
        QTest::mouseMove(&plot, PlanePosition(plot, 0, 45));
        QTRY_COMPARE(Label1().text(), QStringLiteral("non definita"));
        QCOMPARE(plot.toolTip(), Tip("0.000", "0.00"));
    }

    void mouseOverTheAxisLabelOnThePlotReadsThePlot() {
        DrawingSurface& plot = fixture->Plot();
        QVERIFY(QTest::qWaitForWindowExposed(&fixture->Form()));
        // "kRe" covers the right end of the red line.
        QTest::mouseMove(&plot, PlanePosition(plot, 97, 50.5));
        QTRY_VERIFY(plot.toolTip().startsWith(QStringLiteral("RL = 48")));
        QVERIFY(!Label1().text().isEmpty());
    }

    void mouseOnTheBorderReadsNothing() {
        DrawingSurface& plot = fixture->Plot();
        QVERIFY(QTest::qWaitForWindowExposed(&fixture->Form()));
        QTest::mouseMove(&plot, QPoint(1, 100));
        QTest::mouseMove(&plot, QPoint(plot.width() - 1, 100));
        QTest::mouseMove(&fixture->Form(), QPoint(1000, 400));
        QCOMPARE(Label1().text(), QString());
        QCOMPARE(plot.toolTip(), QString());
    }

private:
    QLabel& Label1() { return *fixture->Form().findChild<QLabel*>(QStringLiteral("Label1")); }

    std::unique_ptr<PlaneFixture> fixture;
};

QTEST_MAIN(CursorReadout)
#include "test_cursor_readout.moc"
