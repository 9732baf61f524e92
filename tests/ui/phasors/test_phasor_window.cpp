// The phasor window through the main window, as a user meets it: Ctrl+F and
// the map's button, one window, Esc; it follows the typing, tells why an
// entry or a circuit has no pictures, compares with the conjugate load, and
// saves its picture.
#define QTEST_QPA_MOUSE_HANDLING
#include <qcustomplot.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSettings>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>
#include <bit>
#include <cstdint>

#include "commands/CommandFront.h"
#include "core/map/LabelPlacement.h"
#include "core/phasors/CircuitPhasors.h"
#include "core/phasors/PowerTriangle.h"
#include "core/units/Components.h"
#include "core/units/SignificantDigits.h"
#include "tests/ui/export/DialogDriver.h"
#include "tests/ui/main/FormDriver.h"
#include "ui/common/DisplaySettings.h"
#include "ui/files/CircuitExamples.h"
#include "ui/phasors/DiagramLabels.h"
#include "ui/phasors/PhasorDiagram.h"
#include "ui/phasors/PhasorStyle.h"
#include "ui/phasors/PhasorTexts.h"
#include "ui/phasors/PhasorWindow.h"
#include "ui/phasors/PowerTriangleView.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

// Counts only what is visible, so a closed window that still waits for its deletion is left out.
QList<QWidget*> PhasorWindowsShown() {
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("PhasorWindow") && w->isVisible())
            found << w;
    return found;
}

// Returns null instead of failing, so a test can poll it until the map appears.
QWidget* MapWindowOrNull() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("PowerMap") && w->isVisible())
            return w;
    return nullptr;
}

// The colour a shaded area shows on the plot's ground.
QRgb ShadeOnGround(const QPalette& palette) {
    // Paints the shade over the plot's ground in a single pixel and reads back the blend. A shade
    // with some transparency shows on the plot as this mixed colour, not as the colour
    // EnergyBackShade returns.
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(palette.color(QPalette::Base));
    QPainter painter(&one);
    painter.fillRect(one.rect(), EnergyBackShade(palette));
    painter.end();
    return one.pixel(0, 0);
}

// The curves a legend names.
int InLegend(QCustomPlot& plot) {
    // Graphs without a legend entry add nothing, so this may be less than the number of graphs in
    // the plot.
    int count = 0;
    for (int n = 0; n < plot.graphCount(); ++n)
        count += plot.legend->hasItemWithPlottable(plot.graph(n));
    return count;
}

// Counts exact matches of red, green and blue, with alpha masked out. Pixels softened at an edge
// do not count, so the tests ask for a minimum or for zero. The area must lie inside the image.
int PixelsOf(const QImage& image, QRgb colour, const QRect& area) {
    int count = 0;
    // QRect's bottom and right are the last row and column inside it, hence the inclusive bounds.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += (image.pixel(x, y) & 0xffffffu) == (colour & 0xffffffu);
    return count;
}

} // namespace

// Each test drives the main window form_ with real keys and edits, then waits with QTRY checks
// until the phasor window has followed. init opens both windows and cleanup closes them, for each
// data row too. QObject has to stay the first base, as moc requires.
class PhasorWindowTest : public QObject, public MainWindowFixture {
    Q_OBJECT
private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // Empties the stored settings, so that values left by an earlier run do not change what is
        // expected here.
        QSettings().clear();
        // Set before any window exists: the expected figures have a decimal comma, and the tests
        // read numbers back with the same default locale.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void init() {
        QVERIFY(OpenMainWindow());
        // The shortcut is sent to the active window, so the main window has to be active before
        // Ctrl+F.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QTest::keyClick(form_.get(), Qt::Key_F, Qt::ControlModifier);
        QTRY_COMPARE(PhasorWindowsShown().size(), 1);
        window_ = qobject_cast<PhasorWindow*>(PhasorWindowsShown().front());
        // The windows are found by object name. The cast confirms that the one found really is a
        // PhasorWindow before the tests use it.
        QVERIFY(window_);
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }
    void cleanup() {
        CloseMainWindow();
        // Closing the main window has to take the phasor window with it. Without the wait, the
        // next init could count a leftover one.
        QTRY_VERIFY(PhasorWindowsShown().isEmpty());
        // These settings are shared by the whole process and outlive the windows. Left at 3 digits
        // and 1000 Hz by componentsAndDigits, they would spoil the four-digit figures that other
        // tests expect.
        DisplaySettings::Shared().SetDigits(units::kDefaultDigits);
        DisplaySettings::Shared().SetFrequency(units::kDefaultFrequency);
    }

    // Xe and XL as their components at the frequency; the figures in the
    // digits chosen here or in another window.
    void componentsAndDigits() {
        // L = 20 / (2π · 50) = 63.66 mH and C = 1 / (2π · 50 · 20) = 159.2 µF. The sign of the
        // reactance chooses between inductor and capacitor.
        QCOMPARE(Child<QLabel>(window_, "PhasorComponents")->text(),
                 QStringLiteral("Xe = 20 \u03a9: induttore L = 63,66 mH a 50 Hz\n"
                                "XL = \u221220 \u03a9: condensatore C = 159,2 \u00b5F a 50 Hz"));
        auto* frequency = Child<QLineEdit>(window_, "Frequency");
        TypeInto(frequency, QStringLiteral("1000"));
        // Return confirms the typed frequency. At 1000 Hz, twenty times the default, the
        // inductance falls to 63.66 / 20 = 3.183 mH.
        QTest::keyClick(frequency, Qt::Key_Return);
        QTRY_VERIFY(
            Child<QLabel>(window_, "PhasorComponents")
                ->text()
                .startsWith(QStringLiteral("Xe = 20 \u03a9: induttore L = 3,183 mH a 1000 Hz")));
        auto* digits = Child<QComboBox>(window_, "SignificantDigits");
        digits->setFocus();
        // Steps down the list as a user would until the item's data is 6, which therefore has to
        // lie below the starting item.
        while (digits->currentData().toInt() != 6)
            QTest::keyClick(digits, Qt::Key_Down);
        // S stays at 53.85 VA in spite of the new frequency: the entries are reactances in ohms,
        // so only the component values depend on it.
        QTRY_COMPARE(Figure("FigureS"), QStringLiteral("53,8516 VA"));
        QVERIFY(Child<QWidget>(window_, "PhasorDiagram")
                    ->accessibleDescription()
                    .contains(QStringLiteral("VL = 53,8516 V \u2220 \u221221,8014\u00b0")));
        // Changed through the shared settings and not in this window, as another window would do
        // it. Both the figures and the box's own selection have to follow.
        DisplaySettings::Shared().SetDigits(3);
        QTRY_COMPARE(Figure("FigureS"), QStringLiteral("53,9 VA"));
        QCOMPARE(digits->currentData().toInt(), 3);
    }

    void oneWindowFromBothWindowsClosedByEscape() {
        QCOMPARE(window_->windowTitle(), QStringLiteral("Fasori e forme d'onda"));
        QVERIFY(!window_->windowIcon().isNull());
        // The phasor window is in front after init, so the main window is brought back first. The
        // second Ctrl+F then truly comes from there.
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QTest::keyClick(form_.get(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(PhasorWindowsShown().size(), 1);
        // A QPointer turns null when its object is destroyed, so the wait below proves that Esc
        // deletes the window and does not merely hide it. window_ may not be used after that.
        QPointer<QWidget> window = window_;
        QVERIFY(QTest::qWaitForWindowActive(window_));
        QTest::keyClick(window_, Qt::Key_Escape);
        QTRY_VERIFY(!window);

        // From the map: its button, then Ctrl+F, one window all the same.
        QTest::mouseClick(Child<QPushButton>(*form_, "MapButton"), Qt::LeftButton);
        // The map has to be on screen before its button can be looked up and clicked.
        QTRY_VERIFY(MapWindowOrNull());
        QWidget* map = MapWindowOrNull();
        auto* button = Child<QPushButton>(map, "OpenPhasors");
        QCOMPARE(button->text(), QStringLiteral("Fasori e forme d'onda\u2026"));
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_COMPARE(PhasorWindowsShown().size(), 1);
        map->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(map));
        QTest::keyClick(map, Qt::Key_F, Qt::ControlModifier);
        // A second request brings the existing window to the front. The count that follows shows
        // that no other was made.
        QTRY_VERIFY(PhasorWindowsShown().front()->isActiveWindow());
        QCOMPARE(PhasorWindowsShown().size(), 1);
    }

    // The size is kept from one opening to the next; the window fits a
    // screen of 800 pixels (the offscreen one).
    void geometryKept() {
        // 760 leaves 40 pixels of the 800 for the window's frame and the edges of the screen.
        QVERIFY(window_->minimumSizeHint().width() <= 760);
        window_->resize(760, 580);
        QPointer<QWidget> window = window_;
        window_->close();
        // Waits until the first window is really gone. Otherwise Ctrl+F might bring back the same
        // object, and the size would prove nothing about what was kept.
        QTRY_VERIFY(!window);
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QTest::keyClick(form_.get(), Qt::Key_F, Qt::ControlModifier);
        QTRY_COMPARE(PhasorWindowsShown().size(), 1);
        QCOMPARE(PhasorWindowsShown().front()->size(), QSize(760, 580));
    }

    // At the defaults the load is the conjugate one: I in phase with E, the
    // powers of the matched load, and no energy back to the generator.
    void defaultsAreTheMatchedLoad() {
        // With Z = 100 Ω and I = 1 A the powers are the load's own ohms: P = 50 W, Q = −20 var, S
        // = √2900 = 53.85 VA. The generator gives 100 · 1² = 100 W, half of it to the load.
        QCOMPARE(Figure("FigureP"), QStringLiteral("50 W"));
        QCOMPARE(Figure("FigureQ"), QStringLiteral("\u221220 var"));
        QCOMPARE(Figure("FigureS"), QStringLiteral("53,85 VA"));
        QCOMPARE(Figure("FigureCosPhi"), QStringLiteral("0,9285"));
        QCOMPARE(Figure("FigurePgen"), QStringLiteral("100 W"));
        QCOMPARE(Figure("FigureEta"), QStringLiteral("50 %"));
        QCOMPARE(Figure("FigureI"), QStringLiteral("1 A"));
        QCOMPARE(Child<QLabel>(window_, "FigureP")->accessibleName(),
                 QStringLiteral("potenza attiva del carico, P = 50 W"));
        const QString diagram = Child<QWidget>(window_, "PhasorDiagram")->accessibleDescription();
        QVERIFY2(diagram.contains(QStringLiteral("E = 100 V \u2220 0\u00b0")), qPrintable(diagram));
        QVERIFY2(diagram.contains(QStringLiteral("I = 1 A \u2220 0\u00b0")), qPrintable(diagram));
        QVERIFY2(diagram.contains(QStringLiteral("VL = 53,85 V \u2220 \u221221,8\u00b0")),
                 qPrintable(diagram));
        const QString powers = Child<QWidget>(window_, "PowerPlot")->accessibleDescription();
        QVERIFY2(powers.contains(QStringLiteral("media P = 50 W")), qPrintable(powers));
        QVERIFY2(powers.contains(QStringLiteral("mai negativa")), qPrintable(powers));
        QCOMPARE(ShadedPixels(), 0);
    }

    // Typing in the main window's entries redraws at once; the figure is the
    // result box's P in the digits chosen, four unless chosen.
    void followsTheEntries() {
        // Text4 is RL and Text5 is XL. The impedance is 250 + j120, so |I|² = 10000 / 76900 =
        // 0.13004 and P = 200 · 0.13004 = 26.01 W.
        Apply(*form_, {QStringLiteral("Text4=200"), QStringLiteral("Text5=100")});
        QTRY_COMPARE(Figure("FigureP"), QStringLiteral("26,01 W"));
        // Press returns the messages the command showed. An empty list means the entries were
        // accepted and the result box was filled.
        QCOMPARE(Press("Command1"), QStringList());
        const double box = QLocale().toDouble(Shown(*form_, "Label12"));
        // The box may carry more digits, so its value is rounded to four through text before the
        // comparison. Dropping two characters takes " W" off the figure.
        QCOMPARE(QLocale().toDouble(Figure("FigureP").chopped(2)),
                 QLocale().toDouble(QLocale().toString(box, 'g', 4)));
        const QString powers = Child<QWidget>(window_, "PowerPlot")->accessibleDescription();
        QVERIFY2(powers.contains(QStringLiteral("energia che torna al generatore")),
                 qPrintable(powers));
        QVERIFY(ShadedPixels() > 0);
        // Xe = -30: the figures follow the generator too.
        Apply(*form_, {QStringLiteral("Text3=-30")});
        // Now Z = 250 + j70 and |I|² = 10000 / 67400 = 0.14837, which gives 250 · 0.14837 = 37.09
        // W from the generator and 29.67 W on the load.
        QTRY_COMPARE(Figure("FigurePgen"), QStringLiteral("37,09 W"));
        QCOMPARE(Figure("FigureP"), QStringLiteral("29,67 W"));
    }

    // A refused entry: the message the command would show, in place of the
    // pictures, and no figure of the last circuit left.
    void refusedEntryShowsItsMessage() {
        Apply(*form_, {QStringLiteral("Text4=5x")});
        // Takes the message from the command itself, so the test holds whatever its wording, as
        // long as both windows say the same.
        const QStringList shown = Press("Command1");
        QCOMPARE(shown.size(), 1);
        auto* message = Child<QLabel>(window_, "PhasorMessage");
        QTRY_VERIFY(message->isVisible());
        QCOMPARE(message->text(), shown[0]);
        QVERIFY(!Child<QWidget>(window_, "PhasorPictures")->isVisible());
        QCOMPARE(Figure("FigureP"), QString());
        QCOMPARE(Child<QWidget>(window_, "PhasorDiagram")->accessibleDescription(), QString());
        QCOMPARE(Child<QWidget>(window_, "PowerPlot")->accessibleDescription(), QString());
        // A good entry brings pictures and figures back without the window being opened again.
        Apply(*form_, {QStringLiteral("Text4=50")});
        QTRY_VERIFY(Child<QWidget>(window_, "PhasorPictures")->isVisible());
        QCOMPARE(Figure("FigureP"), QStringLiteral("50 W"));
    }

    // The edits are made on top of the defaults, E = 100, Re = 50, Xe = 20. The messages come from
    // the program's own functions: what is tested is which one each circuit gets, while
    // test_phasor_texts checks the words.
    void circuitsWithoutPictures_data() {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QString>("message");
        QTest::newRow("purely reactive")
            << QStringList{QStringLiteral("Text4=-50"), QStringLiteral("Text5=10")}
            << StatusMessage(phasors::PhasorStatus::PurelyReactive);
        QTest::newRow("no impedance")
            << QStringList{QStringLiteral("Text4=-50"), QStringLiteral("Text5=-20")}
            << StatusMessage(phasors::PhasorStatus::ZeroImpedance);
        QTest::newRow("overflow") << QStringList{QStringLiteral("Text1=1e300"),
                                                 QStringLiteral("Text2=1e-10"),
                                                 QStringLiteral("Text4=0"),
                                                 QStringLiteral("Text5=-20")}
                                  << StatusMessage(phasors::PhasorStatus::NotFinite);
        // Not a PhasorStatus: the phasors can still be computed at 1e130 V, and it is the drawing
        // that has no scale for them.
        QTest::newRow("beyond the axes")
            << QStringList{QStringLiteral("Text1=1e130")} << OutOfScaleMessage();
    }
    void circuitsWithoutPictures() {
        QFETCH(QStringList, edits);
        QFETCH(QString, message);
        Apply(*form_, edits);
        auto* label = Child<QLabel>(window_, "PhasorMessage");
        QTRY_VERIFY(label->isVisible());
        QCOMPARE(label->text(), message);
        QCOMPARE(Figure("FigureP"), QString());
    }

    // A load with no resistance: no power, the voltage a quarter period ahead.
    void loadWithoutResistance() {
        // XL stays at −20 Ω and cancels Xe, so I = 100 / 50 = 2 A and the generator still gives
        // 200 W. The efficiency is therefore a true 0 %, and φ = −90° is defined.
        Apply(*form_, {QStringLiteral("Text4=0")});
        QTRY_COMPARE(Figure("FigureP"), QStringLiteral("0 W"));
        QCOMPARE(Figure("FigurePhi"), QStringLiteral("\u221290\u00b0"));
        QCOMPARE(Figure("FigureCosPhi"), QStringLiteral("0"));
        QCOMPARE(Figure("FigureEta"), QStringLiteral("0 %"));
    }

    // Without a voltage nothing flows: no power factor, no efficiency.
    void noVoltage() {
        Apply(*form_, {QStringLiteral("Text1=0")});
        QTRY_COMPARE(Figure("FigureI"), QStringLiteral("0 A"));
        QCOMPARE(Figure("FigureP"), QStringLiteral("0 W"));
        // Unlike a load without resistance, these are 0 / 0 or the angle of a zero phasor, so
        // words stand in place of a number.
        for (const char* name : {"FigureCosPhi", "FigurePhi", "FigureEta"})
            QCOMPARE(Figure(name), QStringLiteral("non definito"));
        QVERIFY(Child<QWidget>(window_, "PhasorPictures")->isVisible());
        // grab paints the pictures, so the diagram and the plots have to cope with phasors and
        // curves that are all zero.
        QVERIFY(!Child<QWidget>(window_, "PhasorPictures")->grab().isNull());
    }

    void namesForScreenReaders() {
        QCOMPARE(window_->accessibleName(), QStringLiteral("Fasori e forme d'onda"));
        for (const char* name :
             {"PhasorPictures", "PhasorDiagram", "VoltagePlot", "PowerPlot", "PhasorFigures",
              "CompareOptimum", "SavePicture", "PrintPicture", "CopyPicture"})
            QVERIFY2(!Child<QWidget>(window_, name)->accessibleName().isEmpty(), name);
        // 141.4 V is the peak 100 · √2. The minus is U+2212, as in the visible figures.
        const QString curves = Child<QWidget>(window_, "VoltagePlot")->accessibleDescription();
        QVERIFY2(curves.startsWith(QStringLiteral("e(t) da \u2212141,4 a 141,4 V")),
                 qPrintable(curves));
    }

    // The conjugate load beside the typed one; without Re > 0 there is none,
    // and the check says why.
    void compareWithTheOptimum() {
        Apply(*form_, {QStringLiteral("Text4=200"), QStringLiteral("Text5=100")});
        auto* check = Child<QCheckBox>(window_, "CompareOptimum");
        QCOMPARE(check->text(), QStringLiteral("Confronta con il carico ottimo"));
        QVERIFY(check->isEnabled());
        // The optimum's labels exist from the start and are merely hidden, so they can be looked
        // up before the comparison is switched on.
        QVERIFY(!Child<QLabel>(window_, "FigurePOptimum")->isVisible());
        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY(check->isChecked());
        QTRY_VERIFY(Child<QLabel>(window_, "FigurePOptimum")->isVisible());
        // The optimum depends on the generator alone: E² / (4 · Re) = 10000 / 200 = 50 W, whatever
        // load is typed.
        QCOMPARE(Figure("FigurePOptimum"), QStringLiteral("50 W"));
        QCOMPARE(Figure("FigureIOptimum"), QStringLiteral("1 A"));
        QCOMPARE(Child<QLabel>(window_, "FigurePOptimum")->accessibleName(),
                 QStringLiteral("potenza attiva del carico, carico ottimo, P = 50 W"));
        QVERIFY(Child<QWidget>(window_, "PhasorDiagram")
                    ->accessibleDescription()
                    .contains(QStringLiteral("I ott. = 1 A \u2220 0\u00b0")));
        auto* powers = Child<QCustomPlot>(window_, "PowerPlot");
        // The legend names seven curves while comparing and four without. A curve added to the
        // plot with a legend entry changes both numbers.
        QCOMPARE(InLegend(*powers), 7);

        // RL is 200 here, so Re + RL stays at 200 and 195 and the circuit keeps its pictures. Only
        // the comparison goes.
        for (const char* re : {"0", "-5"}) {
            Apply(*form_, {QStringLiteral("Text2=") + QLatin1String(re)});
            QTRY_VERIFY(!check->isEnabled());
            QCOMPARE(check->toolTip(), NoOptimumReason());
            QVERIFY(!Child<QLabel>(window_, "FigurePOptimum")->isVisible());
        }
        Apply(*form_, {QStringLiteral("Text2=50")});
        QTRY_VERIFY(check->isEnabled());
        QCOMPARE(check->toolTip(), QString());
        // The optimum returns without another click: the box kept its tick while it was disabled.
        // The next click therefore switches the comparison off.
        QTRY_COMPARE(Figure("FigurePOptimum"), QStringLiteral("50 W"));
        QTest::mouseClick(check, Qt::LeftButton);
        QTRY_VERIFY(!Child<QLabel>(window_, "FigurePOptimum")->isVisible());
        QCOMPARE(InLegend(*powers), 4);
    }

    // The power triangle says what the figures beside it say: the same
    // numbers, to the bit, and the same texts; Q up for an inductive load,
    // down for a capacitive one; the conjugate load's beside it when compared.
    void powerTriangle_data() {
        // Each row gives the edits and the kind of load they make, set by XL: −20 at the defaults,
        // 100, 0, then 2 Ω. The kind travels through the table as an int.
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<int>("kind");
        QTest::newRow("defaults, capacitive")
            << QStringList() << int(phasors::Reactance::Capacitive);
        QTest::newRow("inductive")
            << QStringList({"Text4=200", "Text5=100"}) << int(phasors::Reactance::Inductive);
        QTest::newRow("resistive")
            << QStringList({"Text3=0", "Text5=0"}) << int(phasors::Reactance::Resistive);
        QTest::newRow("audio") << QStringList({"Text1=20", "Text2=0.1", "Text3=0.05", "Text4=8",
                                               "Text5=2", "Text7=100"})
                               << int(phasors::Reactance::Inductive);
    }
    void powerTriangle() {
        QFETCH(QStringList, edits);
        QFETCH(int, kind);
        Apply(*form_, edits);
        // Reads the same live entries that the window follows. The result is dereferenced at once,
        // so each row has to make a complete, acceptable circuit.
        const Circuit c = *ReadLiveCircuit(form_->SharedSession().Entries()).circuit;
        const phasors::CircuitPhasors f = phasors::ComputePhasors(c.generator, c.load).phasors;
        auto* view = Child<PowerTriangleView>(window_, "PowerTriangle");
        // The view follows the edits with a delay, so this waits until it holds this circuit's
        // powers. Looking for an empty list first keeps Scenes()[0] valid.
        QTRY_VERIFY(!view->Scenes().empty() && view->Scenes()[0].triangle.P == f.P &&
                    view->Scenes()[0].triangle.Q == f.Q && view->Scenes()[0].triangle.S == f.S);
        // Two passes over the same checks: the load alone, then the load with the optimum beside
        // it. The click at the end of the first pass leads to the second.
        for (bool compared : {false, true}) {
            const std::vector<TriangleScene>& scenes = view->Scenes();
            QCOMPARE(scenes.size(), std::size_t(compared ? 2 : 1));
            const TriangleScene& load = scenes[0];
            // Comparing bits is stricter than ==, which takes 0 and −0 as equal. A power worked
            // out along another path, and so off in its last bit, fails as well.
            QCOMPARE(std::bit_cast<std::uint64_t>(load.triangle.P),
                     std::bit_cast<std::uint64_t>(f.P));
            QCOMPARE(std::bit_cast<std::uint64_t>(load.triangle.Q),
                     std::bit_cast<std::uint64_t>(f.Q));
            QCOMPARE(std::bit_cast<std::uint64_t>(load.triangle.S),
                     std::bit_cast<std::uint64_t>(f.S));
            QCOMPARE(int(load.triangle.kind), kind);
            // The triangle's label must be the symbol followed by the very text of the figure
            // beside it, so the two cannot differ in rounding or unit.
            QCOMPARE(load.P, QStringLiteral("P = ") + Figure("FigureP"));
            QCOMPARE(load.Q, QStringLiteral("Q = ") + Figure("FigureQ"));
            QCOMPARE(load.S, QStringLiteral("S = ") + Figure("FigureS"));
            QCOMPARE(load.phi, QStringLiteral("\u03c6 = ") + Figure("FigurePhi"));
            const QString spoken = view->accessibleDescription();
            for (const QString& part : {load.P, load.Q, load.S, load.phi})
                QVERIFY2(spoken.contains(part), qPrintable(spoken));
            if (compared) {
                // The conjugate load, RL = Re and XL = −Xe, put through the same computation as
                // the typed one.
                const phasors::CircuitPhasors best =
                    phasors::ComputePhasors(c.generator, {c.generator.Re, -c.generator.Xe}).phasors;
                QCOMPARE(std::bit_cast<std::uint64_t>(scenes[1].triangle.P),
                         std::bit_cast<std::uint64_t>(best.P));
                QCOMPARE(scenes[1].P, QStringLiteral("P = ") + Figure("FigurePOptimum"));
                QCOMPARE(scenes[1].Q, QStringLiteral("Q = ") + Figure("FigureQOptimum"));
                QVERIFY2(spoken.contains(QStringLiteral("Carico ottimo: ") + scenes[1].P),
                         qPrintable(spoken));
            }
            // Drawn: the load's P leg in its colour, Q up or down from its end.
            const QImage image = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRgb pColour = LoadPowerColour(window_->palette()).rgb();
            // A grabbed image is measured in device pixels, so the view's size is multiplied by
            // the pixel ratio. More than 20 pixels of the colour are enough to show that the leg
            // was drawn, wherever it lies.
            QVERIFY(PixelsOf(image, pColour,
                             QRect(QPoint(0, 0), view->size() * image.devicePixelRatio())) > 20);
            // Only on the first pass, since a second click would switch the comparison off again.
            if (!compared)
                QTest::mouseClick(Child<QCheckBox>(window_, "CompareOptimum"), Qt::LeftButton);
            QTRY_COMPARE(view->Scenes().size(), std::size_t(2));
        }
    }

    // The audio example compared with its optimum: each set of curves on
    // axes of its own, so that the real 2.4 A and 46 W are not flat beside
    // the optimum's 100 A and 4000 W.
    void comparedCurvesKeepTheirOwnScale() {
        // The load draws 20 / |8.1 + j2.05| = 2.39 A and the optimum 20 / 0.2 = 100 A, so on one
        // common axis the load's current would fill about 2.4 % of the height.
        Apply(*form_, {"Text1=20", "Text2=0.1", "Text3=0.05", "Text4=8", "Text5=2", "Text7=100"});
        QTest::mouseClick(Child<QCheckBox>(window_, "CompareOptimum"), Qt::LeftButton);
        QTRY_VERIFY(Child<QLabel>(window_, "FigurePOptimum")->isVisible());
        for (const char* name : {"VoltagePlot", "PowerPlot"}) {
            auto* plot = Child<QCustomPlot>(window_, name);
            // Draws at once, so that the axis ranges read below belong to the compared curves and
            // not to an earlier drawing.
            plot->replot(QCustomPlot::rpImmediateRefresh);
            auto* second = plot->findChild<QCPAxisRect*>(QStringLiteral("OptimumCurves"));
            QVERIFY(second);
            QCOMPARE(plot->axisRectCount(), 2);
            // The current i(t), and e(t)·i(t), of each set fill most of their own axes.
            const bool voltages = name == QLatin1String("VoltagePlot");
            // Graphs are picked by the order in which the plot holds them. A curve inserted before
            // these shifts the numbers: 2 is the load's in both plots, the optimum's is 4 among
            // the voltages and 6 among the powers.
            QCPGraph* load = plot->graph(voltages ? 2 : 2);
            QCPGraph* best = plot->graph(voltages ? 4 : 6);
            for (QCPGraph* g : {load, best}) {
                bool found = false;
                const QCPRange values = g->getValueRange(found);
                // getValueRange leaves found false for a graph without data, whose range would
                // mean nothing.
                QVERIFY(found);
                const QCPRange axis = g->valueAxis()->range();
                // More than half of the axis, measured from the lowest to the highest value. This
                // fails if either set is drawn on the other's scale.
                QVERIFY2(values.size() > 0.5 * axis.size(),
                         qPrintable(QStringLiteral("%1: %2 of %3")
                                        .arg(g->name())
                                        .arg(values.size())
                                        .arg(axis.size())));
            }
            // Filling their axes is not enough: the two curves also have to stand in different
            // axis rectangles.
            QVERIFY(load->valueAxis()->axisRect() != best->valueAxis()->axisRect());
        }
        // Without the comparison the second axes go.
        QTest::mouseClick(Child<QCheckBox>(window_, "CompareOptimum"), Qt::LeftButton);
        QTRY_VERIFY(!Child<QLabel>(window_, "FigurePOptimum")->isVisible());
        // Back to a single rectangle, so an empty second plot does not keep half the space.
        QCOMPARE(Child<QCustomPlot>(window_, "PowerPlot")->axisRectCount(), 1);
    }

    // The labels of both triangles by the map's rule, in every example and
    // at two sizes: none covers another, none is crossed by an arrow or the
    // arc of phi, all inside the diagram.
    void compareModeLabelsKeepClear_data() {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QSize>("size");
        // The entry boxes in the order of the values listed below, E, Re, Xe, RL, XL, N, k. The
        // two arrays are read by one index and must change together.
        const char* entries[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"};
        // One roomy size and the small one of geometryKept, where labels have the least space to
        // move aside.
        for (const QSize& size : {QSize(1300, 800), QSize(760, 580)})
            for (const CircuitExample& example : CircuitExamples()) {
                const EntryTexts& t = example.circuit.entries;
                const std::string* values[] = {&t.E, &t.Re, &t.Xe, &t.RL, &t.XL, &t.N, &t.k};
                QStringList edits;
                for (std::size_t n = 0; n < 7; ++n)
                    edits << QStringLiteral("%1=%2").arg(QLatin1String(entries[n]),
                                                         QString::fromStdString(*values[n]));
                // The size is part of the row's name, because each example appears once for each
                // size and a name has to tell the rows apart.
                QTest::newRow(qPrintable(QStringLiteral("%1, %2 x %3")
                                             .arg(example.name)
                                             .arg(size.width())
                                             .arg(size.height())))
                    << edits << size;
            }
        QTest::newRow("200 + j100")
            << QStringList{QStringLiteral("Text4=200"), QStringLiteral("Text5=100")}
            << QSize(760, 580);
    }
    void compareModeLabelsKeepClear() {
        QFETCH(QStringList, edits);
        QFETCH(QSize, size);
        // Resized before the edits and the comparison, so that the labels are placed for this
        // size.
        window_->resize(size);
        Apply(*form_, edits);
        auto* check = Child<QCheckBox>(window_, "CompareOptimum");
        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY(check->isChecked());
        auto* diagram = qobject_cast<PhasorDiagram*>(Child<QWidget>(window_, "PhasorDiagram"));
        QVERIFY(diagram);
        // Waits for the compared scene, recognised by its eight arrows. Until then the diagram may
        // still hold the single load, and the label count below would be wrong.
        QTRY_VERIFY(!diagram->Scene().empty && diagram->Scene().layout.arrows.size() == 8);
        // Lets pending resizes and paints finish before the layout is read.
        QApplication::processEvents();
        // The placement as it stands on screen, labels and frame together. The same frame is used
        // below to turn the scene into lines, so boxes and lines share their coordinates.
        const DiagramOnScreen on = diagram->LaidOut();
        std::vector<map::Box> boxes;
        QStringList texts;
        for (const DiagramLabel& label : on.labels) {
            // Box takes its edges as left, top, right, bottom, not as a corner with width and
            // height.
            boxes.push_back(
                {label.box.left(), label.box.top(), label.box.right(), label.box.bottom()});
            texts << label.text;
        }
        // Puts the labels of the row in the log, which tells what was on the diagram when one of
        // the counts below fails.
        qInfo("%s", qPrintable(texts.join(QStringLiteral(" | "))));
        QCOMPARE(boxes.size(), std::size_t(8)); // phi, 4 of the load, 3 of the optimum
        // The counts come from the map's own routines, so both pictures are held to one rule. The
        // second list is empty: here labels are compared only with each other.
        QCOMPARE(map::CountOverlaps(boxes, {}), std::size_t(0));
        const std::vector<int> none(boxes.size(), -1);
        QCOMPARE(map::CountCrossings(boxes, none, DiagramLines(diagram->Scene(), on.frame)),
                 std::size_t(0));
        // A label that had moved clear of the others by leaving the widget would pass both counts,
        // so the edges are checked separately.
        const QRectF inside(diagram->rect());
        for (const DiagramLabel& label : on.labels)
            QVERIFY2(inside.contains(label.box), qPrintable(label.text));
    }

    // "Salva immagine…" as SVG: the labels are there as text; as PNG 2x the
    // diagram's arrows are there in their colours.
    void savesThePicture() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString svg = dir.filePath(QStringLiteral("fasori.svg"));
        // Arranged before the click, because it has to be ready when the save dialog comes up.
        SaveWhenAsked(QStringLiteral("SVG (*.svg)"), svg);
        QTest::mouseClick(Child<QPushButton>(window_, "SavePicture"), Qt::LeftButton);
        // The file is read only after the dialog has closed.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // Finding the label in the file's text shows that the SVG keeps its words as characters.
        // Drawn as outlines they could not be searched.
        QVERIFY(text.contains(QStringLiteral("E = 100 V \u2220 0\u00b0")));
        QVERIFY(text.contains(QStringLiteral("VZe = 53,85 V \u2220 21,8\u00b0")));
        QVERIFY(text.contains(QStringLiteral("tensione [V]")));
        QVERIFY(QSvgRenderer(svg).isValid());

        const QString png = dir.filePath(QStringLiteral("fasori.png"));
        SaveWhenAsked(QStringLiteral("PNG 2\u00d7 (*.png)"), png);
        // The dialog may have left another window active, and Ctrl+S has to reach this one. The
        // second save also tries the shortcut in place of the button.
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));
        QTest::keyClick(window_, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QImage saved;
        QVERIFY(saved.load(png));
        auto* pictures = Child<QWidget>(window_, "PhasorPictures");
        // Twice the size in each direction, so four times the pixels, with the whole picture area
        // in it.
        QCOMPARE(saved.size(), pictures->size() * 2);
        saved = saved.convertToFormat(QImage::Format_RGB32);
        const QColor e = PhasorColour(phasors::PhasorKind::E, window_->palette());
        auto* diagram = Child<QWidget>(window_, "PhasorDiagram");
        // The diagram's place within the pictures, doubled like the image. Limiting the search to
        // it keeps curves of the same colour in the plots from being counted.
        const QRect area(diagram->mapTo(pictures, QPoint(0, 0)) * 2, diagram->size() * 2);
        QVERIFY(PixelsOf(saved, e.rgb(), area) > 100);
    }

private:
    // Takes the whole object name, as in "FigurePOptimum", and also reads a label that is hidden
    // at the moment.
    QString Figure(const char* name) const { return Child<QLabel>(window_, name)->text(); }

    int ShadedPixels() const {
        auto* plot = Child<QCustomPlot>(window_, "PowerPlot");
        // Redraws now, since a replot still waiting would leave the shading of the previous
        // circuit in the grabbed image.
        plot->replot(QCustomPlot::rpImmediateRefresh);
        const QImage image = plot->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Only the area within the axes is searched, without the margins and the axis labels
        // around it.
        return PixelsOf(image, ShadeOnGround(window_->palette()), plot->axisRect()->rect());
    }

    // Found anew by init and not owned here: the window deletes itself when closed, so the test
    // must not delete it.
    PhasorWindow* window_ = nullptr;
};

QTEST_MAIN(PhasorWindowTest)
#include "test_phasor_window.moc"
