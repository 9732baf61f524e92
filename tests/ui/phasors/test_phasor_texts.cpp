// What the phasor window says, read from the window itself: its messages word
// for word, in Italian and (run again with the English translator loaded, as
// potmax --lingua en has it) in English, and every figure of its labels and
// of its texts for screen readers against the circuit worked out here with
// std::complex (WorkedCircuit.h). Long for its tables: the circuits, and
// every message in both languages.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <complex>
#include <numbers>
#include <optional>

#include "WorkedCircuit.h"
#include "core/CircuitState.h"
#include "tests/support/MessageTexts.h"
#include "tests/support/TestLanguage.h"
#include "tests/support/WindowDriver.h"
#include "ui/common/DisplaySettings.h"
#include "ui/common/Language.h"
#include "ui/common/Session.h"
#include "ui/phasors/PhasorWindow.h"
#include "ui/phasors/WaveformPlots.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

// main sets this once, after the language is loaded and before the tests run. Say reads it, also
// in the data functions, so a change halfway would mix the two languages in one table.
bool english = false;

// The Italian text or its English, as the run's language has it.
QString Say(const char* italian, const char* inEnglish) {
    // The literals hold characters such as φ, − and ·, which take more than one byte, so they must
    // be read as UTF-8.
    return QString::fromUtf8(english ? inEnglish : italian);
}

// The meaning of each figure, as a screen reader says it before the figure.
struct FigureMeaning {
    // Follows "Figure" in the object name of the label: "P" finds FigureP, and FigurePOptimum in
    // the optimum's column.
    const char* key;
    // Null where the symbol itself has a translation. CheckFigures then puts "P generatore" or "P
    // generator" in its place.
    const char* name;
    const char* italian;
    const char* inEnglish;
};
// The order is part of the contract. CheckFigures walks this table by index together with its own
// lists of units, values and scales, so a new row needs its partner at the same place in each, and
// a higher loop bound.
const FigureMeaning kMeanings[] = {
    {"P", "P", "potenza attiva del carico", "active power of the load"},
    {"Q", "Q", "potenza reattiva del carico", "reactive power of the load"},
    {"S", "S", "potenza apparente del carico", "apparent power of the load"},
    {"CosPhi", "cos φ", "fattore di potenza del carico", "power factor of the load"},
    {"Phi", "φ", "angolo tra VL e I", "angle between VL and I"},
    {"Pgen", nullptr, "potenza attiva erogata dal generatore",
     "active power given out by the generator"},
    {"Eta", "η", "rendimento, P del carico su P del generatore",
     "efficiency, P of the load over P of the generator"},
    {"I", "|I|", "valore efficace della corrente", "rms value of the current"},
    {"VL", "|VL|", "valore efficace della tensione sul carico", "rms value of the load voltage"},
};

} // namespace

// Each test hands a circuit to Show, then reads the window's labels and accessible descriptions
// back by object name and compares them with fixed texts or with a Worked circuit. State and
// session last for the whole run. The window is new for each test and each data row.
class PhasorTexts : public QObject {
    Q_OBJECT

    void Show(const EntryTexts& texts) {
        // The session's entry source returns texts_, so the new texts must be in place before the
        // window refreshes.
        texts_ = texts;
        window_->Refresh();
    }
    QLabel* Label(const QString& name) const {
        auto* label = window_->findChild<QLabel*>(name);
        // A renamed label ends the run here with its name, rather than as a null pointer in the
        // caller.
        if (!label)
            qFatal("no label %s", qPrintable(name));
        return label;
    }
    QString Figure(const char* key, bool optimum = false) const {
        // Figure("Eta", true) reads the label FigureEtaOptimum.
        return Label(QStringLiteral("Figure") + QLatin1String(key) +
                     (optimum ? QStringLiteral("Optimum") : QString()))
            ->text();
    }
    QString Described(const char* name) const {
        return window_->findChild<QWidget*>(QLatin1String(name))->accessibleDescription();
    }
    void Compare(bool on) {
        auto* check = window_->findChild<QCheckBox*>(QStringLiteral("CompareOptimum"));
        // A click toggles, so it is sent only when the box is not yet in the wanted state.
        // Clicking rather than setting the state goes the way a user goes.
        if (check->isChecked() != on)
            QTest::mouseClick(check, Qt::LeftButton);
    }

    // Every figure of one load, its text and what a screen reader says of it.
    void CheckFigures(const Worked& w, bool optimum) {
        // Units in the order of kMeanings. The power factor has none, hence the empty text.
        const QString unitOf[] = {"W", "var", "VA", "", "°", "W", "%", "A", "V"};
        // The size of the powers in this circuit, which gives Agrees its absolute allowance. A
        // relative tolerance alone shrinks to nothing at P = 0: with E = 100 V and |I| = 1.414 A
        // the allowance is about 1.4e-10 W.
        const double powers = std::abs(w.E) * std::abs(w.I);
        // In the order of kMeanings. At the defaults the power factor is 50 / 53.8516 = 0.928477
        // and the efficiency 100 · 50 / 100 = 50 %.
        const double values[] = {
            w.P,           w.Q,           w.S, w.P / w.S, w.phi, w.Pgen, 100 * w.P / w.Pgen,
            std::abs(w.I), std::abs(w.VL)};
        const double scales[] = {powers, powers,        powers,       1, 180, powers,
                                 100,    std::abs(w.I), std::abs(w.E)};
        for (int n = 0; n < 9; ++n) {
            const FigureMeaning& m = kMeanings[n];
            QString text = Figure(m.key, optimum);
            const QString unit = unitOf[n];
            // Holds for the power factor too, since a text ends with the empty text. Chopping zero
            // characters then leaves its figure whole.
            QVERIFY2(text.endsWith(unit), qPrintable(text));
            text.chop(unit.size());
            // A space parts the number from its unit, but the degree sign follows directly: "50 W"
            // and "−21,8014°" both come down to the bare number.
            if (!unit.isEmpty() && unit != QStringLiteral("°")) {
                QVERIFY2(text.endsWith(QLatin1Char(' ')), qPrintable(text));
                text.chop(1);
            }
            const auto shown = ReadFigure(text);
            // A failed check returns from this helper alone. The row is marked as failed, and
            // circuits goes on to the diagram and the curves.
            QVERIFY2(shown, qPrintable(text));
            // Rounding to six digits moves a value by at most 5 parts in a million, the case of a
            // mantissa near 1, and Agrees allows just over that.
            QVERIFY2(Agrees(*shown, values[n], scales[n]),
                     qPrintable(QStringLiteral("%1: %2, worked out %3")
                                    .arg(QLatin1String(m.key), text)
                                    .arg(values[n], 0, 'g', 17)));
            const QString name =
                m.name ? QString::fromUtf8(m.name) : Say("P generatore", "P generator");
            // The expected sentence takes the figure as the label shows it, since its number has
            // been checked above. What is tested here is the wording and the order: meaning, the
            // optimum's mark, symbol, figure.
            const QString said = QString::fromUtf8(english ? m.inEnglish : m.italian) +
                                 (optimum ? Say(", carico ottimo", ", optimum load") : QString()) +
                                 QStringLiteral(", ") + name + QStringLiteral(" = ") +
                                 Figure(m.key, optimum);
            QCOMPARE(Label(QStringLiteral("Figure") + QLatin1String(m.key) +
                           (optimum ? QStringLiteral("Optimum") : QString()))
                         ->accessibleName(),
                     said);
        }
    }

    // The diagram's text: each arrow's magnitude and angle, then phi.
    void CheckDiagram(const Worked& load, const Worked* optimum) {
        struct Arrow {
            QString name;
            Complex value;
            QString unit;
        };
        // The description is matched by position, so this is the order in which the window has to
        // name its arrows.
        QList<Arrow> arrows = {
            {"E", load.E, "V"}, {"VL", load.VL, "V"}, {"VZe", load.VZe, "V"}, {"I", load.I, "A"}};
        if (optimum) {
            const QString mark = Say(" ott.", " opt.");
            // The optimum adds three arrows and not four, because both loads share the same E.
            arrows << Arrow{"VL" + mark, optimum->VL, "V"} << Arrow{"VZe" + mark, optimum->VZe, "V"}
                   << Arrow{"I" + mark, optimum->I, "A"};
        }
        const QStringList parts = Described("PhasorDiagram").split(QStringLiteral("; "));
        // One part more than the arrows, for phi at the end: five parts for one load, eight when
        // compared. Checking the count first keeps parts[n] in range below.
        QCOMPARE(parts.size(), arrows.size() + 1);
        // The name may hold a space, as "VL ott." does. The figures may not, so a stray space
        // inside a number fails the match.
        static const QRegularExpression form(QStringLiteral("^(.+) = (\\S+) (V|A) ∠ (\\S+)°$"));
        for (qsizetype n = 0; n < arrows.size(); ++n) {
            const Arrow& a = arrows[n];
            const auto match = form.match(parts[n]);
            QVERIFY2(match.hasMatch(), qPrintable(parts[n]));
            QCOMPARE(match.captured(1), a.name);
            QCOMPARE(match.captured(3), a.unit);
            const auto magnitude = ReadFigure(match.captured(2));
            const auto angle = ReadFigure(match.captured(4));
            QVERIFY2(magnitude && angle, qPrintable(parts[n]));
            const double size = a.unit == QStringLiteral("A") ? std::abs(load.I) : std::abs(load.E);
            QVERIFY2(Agrees(*magnitude, std::abs(a.value), size), qPrintable(parts[n]));
            QVERIFY2(Agrees(*angle, Degrees(a.value), 180), qPrintable(parts[n]));
        }
        static const QRegularExpression phi(QStringLiteral("^φ = (\\S+)°$"));
        const auto match = phi.match(parts.back());
        QVERIFY2(match.hasMatch(), qPrintable(parts.back()));
        const auto shown = ReadFigure(match.captured(1));
        // The closing angle is the typed load's, also when the optimum is drawn beside it.
        QVERIFY2(shown && Agrees(*shown, load.phi, 180), qPrintable(parts.back()));
    }

    // The curves' texts: the lowest and highest sample of each curve.
    void CheckCurves(const Worked& w) {
        // The argument is the angle ωt in radians, not a time, so the frequency plays no part in
        // the expected extremes.
        const auto e = [&](double t) { return At(w.E, t); };
        const auto vL = [&](double t) { return At(w.VL, t); };
        const auto i = [&](double t) { return At(w.I, t); };
        // The powers are products taken point by point and then sampled, because the window states
        // the extremes of its samples. At the defaults P − S would be −3.8516 W, while the lowest
        // sample is −3.82503 W.
        const auto p = [&](double t) { return vL(t) * i(t); };
        const auto eI = [&](double t) { return e(t) * i(t); };
        const auto check = [](const QString& text, const QString& low, const QString& high, Range r,
                              double scale) {
            const auto a = ReadFigure(low), b = ReadFigure(high);
            QVERIFY2(a && b, qPrintable(text));
            QVERIFY2(Agrees(*a, r.low, scale) && Agrees(*b, r.high, scale), qPrintable(text));
        };
        const double volts = std::abs(w.E), amperes = std::abs(w.I), watts = volts * amperes;

        const QString voltages = Described("VoltagePlot");
        const QRegularExpression voltageForm(
            Say("^e\\(t\\) da (\\S+) a (\\S+) V; vL\\(t\\) da (\\S+) a (\\S+) V; i\\(t\\) da "
                "(\\S+) a (\\S+) A$",
                "^e\\(t\\) from (\\S+) to (\\S+) V; vL\\(t\\) from (\\S+) to (\\S+) V; i\\(t\\) "
                "from (\\S+) to (\\S+) A$"));
        const auto v = voltageForm.match(voltages);
        QVERIFY2(v.hasMatch(), qPrintable(voltages));
        // The captures come in pairs of lowest and highest: 1 and 2 for e, 3 and 4 for vL, 5 and 6
        // for i.
        check(voltages, v.captured(1), v.captured(2), Sampled(e), volts);
        check(voltages, v.captured(3), v.captured(4), Sampled(vL), volts);
        check(voltages, v.captured(5), v.captured(6), Sampled(i), amperes);

        const QString powers = Described("PowerPlot");
        const QRegularExpression powerForm(
            Say("^p\\(t\\) da (\\S+) a (\\S+) W, media P = (\\S+) W; e\\(t\\)·i\\(t\\) da "
                "(\\S+) a (\\S+) W, (.+)$",
                "^p\\(t\\) from (\\S+) to (\\S+) W, mean P = (\\S+) W; e\\(t\\)·i\\(t\\) from "
                "(\\S+) to (\\S+) W, (.+)$"));
        const auto m = powerForm.match(powers);
        QVERIFY2(m.hasMatch(), qPrintable(powers));
        check(powers, m.captured(1), m.captured(2), Sampled(p), watts);
        // Capture 3 stands alone between the two ranges. It is compared with the real part of VL
        // times the conjugate of I, not with an average of the samples.
        const auto mean = ReadFigure(m.captured(3));
        QVERIFY2(mean && Agrees(*mean, w.P, watts), qPrintable(powers));
        const Range back = Sampled(eI);
        check(powers, m.captured(4), m.captured(5), back, watts);
        // Only where the sign of the lowest sample is beyond doubt.
        if (std::fabs(back.low) > 1e-9 * watts)
            QCOMPARE(m.captured(6),
                     back.low < 0 ? Say("a tratti negativa: energia che torna al generatore",
                                        "negative at times: energy flowing back to the generator")
                                  : Say("mai negativa: nessuna energia torna al generatore",
                                        "never negative: no energy flows back to the generator"));
    }

private slots:
    void initTestCase() {
        // Comes first, so that paths asked for later are Qt's test locations and not the user's
        // own.
        QStandardPaths::setTestModeEnabled(true);
        // Every figure against the worked circuit to six digits, the most a
        // user may choose (test_phasor_window reads the four of the default).
        DisplaySettings::Shared().SetDigits(6);
        state_ = std::make_unique<CircuitState>();
        session_ = std::make_unique<Session>(*state_);
        // The lambda reads texts_ anew at each call, so Show only has to replace the member.
        session_->SetEntrySource([this] { return texts_; });
    }
    void init() {
        // QtTest calls init and cleanup around each data row too, so no row inherits the
        // comparison or the message of the one before.
        window_ = new PhasorWindow(*session_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }
    void cleanup() { delete window_; }

    // The defaults word for word: the matched load.
    void defaultsWordForWord() {
        // Worked by hand: the total impedance is 100 + j0, so I = 1 A at 0°, and VL = 50 − j20 has
        // magnitude √2900 = 53.8516 V and angle −21.8014°.
        Show(kDefaults);
        QCOMPARE(Described("PhasorDiagram"),
                 Say("E = 100 V ∠ 0°; VL = 53,8516 V ∠ −21,8014°; VZe = 53,8516 V ∠ 21,8014°; "
                     "I = 1 A ∠ 0°; φ = −21,8014°",
                     "E = 100 V ∠ 0°; VL = 53.8516 V ∠ −21.8014°; VZe = 53.8516 V ∠ 21.8014°; "
                     "I = 1 A ∠ 0°; φ = −21.8014°"));
        // The peak of vL is that of the samples, 76.1573 V. The true peak √2 · 53.8516 = 76.1577 V
        // falls between two of them.
        QCOMPARE(Described("VoltagePlot"),
                 Say("e(t) da −141,421 a 141,421 V; vL(t) da −76,1573 a 76,1573 V; i(t) da "
                     "−1,41421 a 1,41421 A",
                     "e(t) from −141.421 to 141.421 V; vL(t) from −76.1573 to 76.1573 V; i(t) from "
                     "−1.41421 to 1.41421 A"));
        QCOMPARE(Described("PowerPlot"),
                 Say("p(t) da −3,82503 a 103,825 W, media P = 50 W; e(t)·i(t) da 0 a 200 W, mai "
                     "negativa: nessuna energia torna al generatore",
                     "p(t) from −3.82503 to 103.825 W, mean P = 50 W; e(t)·i(t) from 0 to 200 W, "
                     "never negative: no energy flows back to the generator"));
        QCOMPARE(Label(QStringLiteral("FigureCosPhi"))->accessibleName(),
                 Say("fattore di potenza del carico, cos φ = 0,928477",
                     "power factor of the load, cos φ = 0.928477"));
    }

    // The rows hold inputs only, and the expected figures come from Work. Rows with Re = 0 must
    // leave compare false, since the window offers no optimum there.
    void circuits_data() {
        QTest::addColumn<QList<double>>("circuit"); // E, Re, Xe, RL, XL
        QTest::addColumn<bool>("compare");
        QTest::newRow("defaults") << QList<double>{100, 50, 20, 50, -20} << false;
        QTest::newRow("defaults beside the optimum") << QList<double>{100, 50, 20, 50, -20} << true;
        QTest::newRow("inductive") << QList<double>{230, 4, 3, 20, 15} << true;
        // Here the optimum is 0.5 + j2, so a capacitive load stands beside an inductive optimum
        // and the two angles have opposite signs.
        QTest::newRow("capacitive, Xe < 0") << QList<double>{12, 0.5, -2, 3, -8} << true;
        QTest::newRow("load without resistance") << QList<double>{100, 50, 20, 0, 30} << false;
        // P is negative while Re + RL = 40 stays positive: cos φ is below zero, φ is about 153.4°
        // and the efficiency is −10 / 40 = −25 %.
        QTest::newRow("a load that gives power") << QList<double>{100, 50, 20, -10, 5} << true;
        QTest::newRow("powers of ten up") << QList<double>{1e6, 2e3, 1e3, 5e3, -3e3} << true;
        // P is 0.03 · (0.0141421)² = 6e-6 W, small enough to try the figures far below one.
        QTest::newRow("powers of ten down") << QList<double>{1e-3, 2e-2, 1e-2, 3e-2, 4e-2} << true;
        // Nothing is lost inside the generator, so Pgen equals P and the efficiency is 100 %.
        QTest::newRow("ideal generator") << QList<double>{10, 0, 5, 2, 1} << false;
    }
    void circuits() {
        QFETCH(QList<double>, circuit);
        QFETCH(bool, compare);
        // Seventeen digits bring a double back unchanged, so the window and Work start from the
        // same numbers. QString::number writes a point whatever the locale.
        const auto text = [](double v) { return QString::number(v, 'g', 17).toStdString(); };
        Show({text(circuit[0]), text(circuit[1]), text(circuit[2]), text(circuit[3]),
              text(circuit[4]), "300", "10"});
        Compare(compare);
        QVERIFY(!Label(QStringLiteral("PhasorMessage"))->isVisible());
        const Worked load = Work(circuit[0], circuit[1], circuit[2], circuit[3], circuit[4]);
        // The optimum is the conjugate of the generator's impedance, RL = Re and XL = −Xe.
        const Worked best = Work(circuit[0], circuit[1], circuit[2], circuit[1], -circuit[2]);
        CheckFigures(load, false);
        if (compare)
            CheckFigures(best, true);
        CheckDiagram(load, compare ? &best : nullptr);
        // Only the typed load is passed. The pattern for the voltages is anchored at both ends, so
        // its text may not name the optimum's curves either.
        CheckCurves(load);
    }

    // Without a current nothing has an angle: no power factor, no efficiency.
    void noCurrent() {
        // The impedance is 60 + j25, so the circuit itself is accepted. With E = 0 both P / S and
        // P / Pgen are 0 / 0, and the zero phasors have no direction.
        Show({"0", "50", "20", "10", "5", "300", "10"});
        for (const char* key : {"CosPhi", "Phi", "Eta"})
            QCOMPARE(Figure(key), Say("non definito", "not defined"));
        QCOMPARE(Label(QStringLiteral("FigureEta"))->accessibleName(),
                 Say("rendimento, P del carico su P del generatore, η = non definito",
                     "efficiency, P of the load over P of the generator, η = not defined"));
        QCOMPARE(Figure("P"), QStringLiteral("0 W"));
    }

    // In place of the pictures, why there are none.
    void messages_data() {
        QTest::addColumn<QStringList>("circuit"); // E, Re, Xe, RL, XL, k
        QTest::addColumn<QString>("message");
        QTest::newRow("zero impedance")
            << QStringList{"100", "50", "20", "-50", "-20", "10"}
            << Say("L'impedenza totale (Re + RL) + j(Xe + XL) è nulla: la corrente non è "
                   "definita e non ci sono fasori da disegnare.",
                   "The total impedance (Re + RL) + j(Xe + XL) is zero: the current is not "
                   "defined and there are no phasors to draw.");
        // The resistances cancel, 50 − 50, while 20 + 10 = 30 Ω of reactance remain, which tells
        // this row from the one above.
        QTest::newRow("purely reactive")
            << QStringList{"100", "50", "20", "-50", "10", "10"}
            << Say("Con Re + RL = 0 l'impedenza totale è puramente reattiva: senza resistenza "
                   "nel circuito il regime sinusoidale non si raggiunge, e i fasori e le forme "
                   "d'onda non si possono disegnare.",
                   "With Re + RL = 0 the total impedance is purely reactive: without resistance "
                   "in the circuit the sinusoidal steady state is never reached, and the "
                   "phasors and waveforms cannot be drawn.");
        // The impedance is 1e-10 Ω, so the current would be 1e310 A, above the largest double of
        // about 1.8e308.
        QTest::newRow("beyond the numbers")
            << QStringList{"1e300", "1e-10", "20", "0", "-20", "10"}
            << Say("Con questi valori le grandezze del circuito escono dall'intervallo dei "
                   "numeri che il programma sa calcolare.",
                   "With these values the quantities of the circuit leave the range of numbers "
                   "the program can compute.");
        // The numbers still fit a double here, with I = 1e128 A and P = 5e257 W. It is the drawing
        // that is refused, with a message of its own.
        QTest::newRow("beyond the axes")
            << QStringList{"1e130", "50", "20", "50", "-20", "10"}
            << Say("Con questi valori le grandezze sono troppo grandi o troppo piccole per "
                   "essere disegnate.",
                   "With these values the quantities are too large or too small to be drawn.");
        QTest::newRow("RL empty") << QStringList{"100", "50", "20", "", "-20", "10"}
                                  << (english ? QStringLiteral(
                                                    "You forgot to enter the load resistance RL "
                                                    "in ohms")
                                              : testing::Utf8(testing::ForgotText(Entry::RL)));
        // k does not enter the phasors, yet a refused k puts its message in place of the pictures
        // like any other entry.
        QTest::newRow("k 0") << QStringList{"100", "50", "20", "50", "-20", "0"}
                             << (english ? QStringLiteral("k must be greater than 0")
                                         : testing::Utf8(testing::kLiveKText));
    }
    void messages() {
        QFETCH(QStringList, circuit);
        QFETCH(QString, message);
        Show({circuit[0].toStdString(), circuit[1].toStdString(), circuit[2].toStdString(),
              circuit[3].toStdString(), circuit[4].toStdString(), "300", circuit[5].toStdString()});
        QLabel* shown = Label(QStringLiteral("PhasorMessage"));
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->text(), message);
        QCOMPARE(shown->accessibleName(), message);
        // An empty figure and an empty description, so that neither the eye nor a screen reader
        // meets values beside the message.
        QCOMPARE(Figure("P"), QString());
        QCOMPARE(Described("PhasorDiagram"), QString());
    }

    // Without Re > 0 there is no optimum to compare with, and the check says why.
    void noOptimumToCompare() {
        // With Re = 0 and the reactances cancelled, P = E² / RL grows without limit as RL shrinks:
        // 10 kW at 1 Ω, 100 kW at 0.1 Ω.
        Show({"100", "0", "20", "50", "-20", "300", "10"});
        auto* check = window_->findChild<QCheckBox*>(QStringLiteral("CompareOptimum"));
        QVERIFY(!check->isEnabled());
        const QString reason = Say(
            "Con Re ≤ 0 non c'è un carico ottimo: la potenza sul carico non ha un massimo finito.",
            "With Re ≤ 0 there is no optimum load: the power on the load has no finite maximum.");
        QCOMPARE(check->toolTip(), reason);
        QCOMPARE(check->accessibleDescription(), reason);
    }

private:
    // In the order E, Re, Xe, RL, XL, N, k. It must stay declared above texts_, which is
    // initialised from it.
    const EntryTexts kDefaults{"100", "50", "20", "50", "-20", "300", "10"};
    // Declared before the session built on it, so the session is destroyed first.
    std::unique_ptr<CircuitState> state_;
    std::unique_ptr<Session> session_;
    // init does not reset it, so a new window may start from the circuit of the test before. That
    // is why each test calls Show first.
    EntryTexts texts_ = kDefaults;
    PhasorWindow* window_ = nullptr;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Made after the application and kept until the tests end. QTEST_MAIN would leave no place for
    // it.
    const TestLanguage language;
    english = language.English();
    PhasorTexts test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_phasor_texts.moc"
