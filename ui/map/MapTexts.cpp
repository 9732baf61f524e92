/*
 * Turns the figures of the map into the Italian text shown around it: the side panel, the line for
 * the pointer and the picture's caption. PanelText makes three blocks from one PanelInput (theory,
 * grid, load) and JoinBlocks lays them out as plain lines. The pointer's line works out its own
 * power, with as many digits as the zoom calls for from DigitsFor. Where a power or a maximum does
 * not exist, the text says so or leaves the figure out instead of printing a meaningless number.
 */
#include "ui/map/MapTexts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "core/optimum/Optimum.h"
#include "ui/common/ComponentText.h"
#include "ui/common/NumberText.h"

namespace potmax {

namespace {

QString Ohm(double v, int digits) { return ShortText(v, digits) + QStringLiteral(" Ω"); }
QString Watt(double v, int digits) { return ShortText(v, digits) + QStringLiteral(" W"); }
// Takes a value already in percent: a fraction such as 0,5 has to be multiplied by 100 first.
QString Percent(double v, int digits) { return ShortText(v, digits) + QStringLiteral(" %"); }
QString Volt(double v, int digits) { return ShortText(v, digits) + QLatin1Char(' ') + VoltUnit(); }

const QString kIndent = QStringLiteral("  ");

} // namespace

QString VoltUnit() {
    // The main window's unit of E, without its brackets.
    return QCoreApplication::translate("MapTexts", "Veff");
}

// Appends the component that gives this reactance at the frequency. The line comes back as it was
// when there is no component to name.
QString WithComponent(const QString& line, double reactance, double frequency, int digits) {
    // Written as a negation so that a NaN frequency is turned away along with zero and negative
    // ones.
    if (!(frequency > 0))
        return line;
    const QString component = ComponentText(reactance, frequency, digits);
    return component.isEmpty() ? line : line + QStringLiteral(": ") + component;
}

// Meant for a theory without an optimum. Any reason other than the two named first gets the
// sentence for Re = 0, so a new reason needs a case of its own.
QString NoMaximumSentence(map::Theory why) {
    switch (why) {
        case map::Theory::NotPassive:
            return QCoreApplication::translate(
                "MapTexts", "Con Re < 0 il generatore non è passivo: la potenza sul carico "
                            "non ha un massimo finito, non c'è un ottimo teorico e non c'è "
                            "un rendimento.");
        case map::Theory::TooLarge:
            return QCoreApplication::translate(
                "MapTexts", "Con questi valori E²/(4·Re) è un numero troppo grande "
                            "per essere calcolato: l'ottimo teorico non si può dare.");
        default:
            return QCoreApplication::translate(
                "MapTexts", "Con Re = 0 la potenza sul carico non ha un massimo finito: non "
                            "c'è un ottimo teorico.");
    }
}

// Either the three figures of the optimum or one sentence on why there are none.
PanelBlock TheoryBlock(const PanelInput& in) {
    const map::MapFigures& f = in.figures;
    PanelBlock b{QCoreApplication::translate("MapTexts", "Ottimo teorico"), {}};
    if (f.theoryDefined)
        b.lines << QStringLiteral("RL = Re = ") + Ohm(f.rlOptimum, in.digits)
                << WithComponent(QStringLiteral("XL = −Xe = ") + Ohm(f.xlOptimum, in.digits),
                                 f.xlOptimum, in.frequency, in.digits)
                << QStringLiteral("Pmax = E²/(4·Re) = ") + Watt(f.pmaxTheory, in.digits);
    else
        b.lines << NoMaximumSentence(f.theory);
    return b;
}

// Three cases: no run gives a hint on how to get one; a run of this circuit gives its results; a
// run of another circuit gives them too, under a heading that says so.
PanelBlock GridBlock(const PanelInput& in) {
    const auto& run = in.run;
    const bool here = run && GridOfCircuit(*run, in.circuit);
    PanelBlock b{here || !run ? QCoreApplication::translate("MapTexts", "Ottimo della griglia")
                              : QCoreApplication::translate(
                                    "MapTexts", "Ottimo della griglia (altro circuito)"),
                 {}};
    if (!run) {
        b.lines << QCoreApplication::translate(
            "MapTexts", "Nessuna griglia: esegui «calcola Pmax, RLott, XLott» o "
                        "«piano delle potenze».");
        return b;
    }
    const int d = in.digits;
    // The circuit of its own run: the entries may have moved on since.
    const Generator& g = run->generator;
    b.lines
        << QStringLiteral("E = %1, Re = %2, Xe = %3").arg(Volt(g.E, d), Ohm(g.Re, d), Ohm(g.Xe, d))
        << QStringLiteral("N = %1, k = %2").arg(run->grid.N).arg(ShortText(run->grid.k, d))
        << QCoreApplication::translate("MapTexts", "RLott") + QStringLiteral(" = ") +
               Ohm(run->optimum.RL, d)
        << WithComponent(QCoreApplication::translate("MapTexts", "XLott") + QStringLiteral(" = ") +
                             Ohm(run->optimum.XL, d),
                         run->optimum.XL, in.frequency, d)
        << QStringLiteral("Pmax = ") + Watt(run->Pmax, d);
    // For a run of the present circuit this figure would repeat the Pmax of the theory block, so
    // it is given only for another one.
    if (!here && in.figures.gridTheory)
        b.lines << QCoreApplication::translate("MapTexts", "Pmax teorico di quel circuito = ") +
                       Watt(*in.figures.gridTheory, d);
    if (in.figures.gridDifferencePercent)
        b.lines << QCoreApplication::translate("MapTexts", "differenza dalla teoria: ") +
                       Percent(*in.figures.gridDifferencePercent, d);
    return b;
}

PanelBlock LoadBlock(const PanelInput& in) {
    const map::MapFigures& f = in.figures;
    const int d = in.digits;
    PanelBlock b{QCoreApplication::translate("MapTexts", "Carico"), {}};
    b.lines << QStringLiteral("RL = ") + Ohm(in.circuit.load.RL, d)
            << WithComponent(QStringLiteral("XL = ") + Ohm(in.circuit.load.XL, d),
                             in.circuit.load.XL, in.frequency, d);
    // There is no default, so that the compiler can point out an outcome added later and not
    // handled here.
    switch (f.load) {
        case map::LoadOutcome::Ok: {
            // Ok carries a promise: loadPower must hold a value whenever the outcome is Ok, as it
            // is read without a check. The share of Pmax is tested, since a load can have a power
            // where no maximum exists.
            QString p = QStringLiteral("P = ") + Watt(*f.loadPower, d);
            if (f.loadPercent)
                p += QStringLiteral(" (") + Percent(*f.loadPercent, d) +
                     QCoreApplication::translate("MapTexts", " di Pmax)");
            b.lines << p;
            break;
        }
        case map::LoadOutcome::ZeroImpedance:
            b.lines << QCoreApplication::translate("MapTexts",
                                                   "P non definita: l'impedenza totale è nulla.");
            break;
        case map::LoadOutcome::TooSmall:
            b.lines << QCoreApplication::translate(
                "MapTexts", "P non definita: l'impedenza totale è troppo piccola per essere "
                            "calcolata.");
            break;
        case map::LoadOutcome::TooLarge:
            b.lines << QCoreApplication::translate(
                "MapTexts", "P non definita: i numeri sono troppo grandi per essere calcolati.");
            break;
    }
    // Independent of the outcome above, so it can follow a line saying that P is undefined. The
    // figure is a fraction: 0,5 is shown as 50 %.
    if (f.efficiency)
        b.lines << QStringLiteral("η = RL/(Re + RL) = ") + Percent(*f.efficiency * 100.0, d);
    return b;
}

QString JoinBlocks(const std::vector<PanelBlock>& blocks) {
    QStringList lines;
    for (const PanelBlock& b : blocks) {
        // An empty line separates blocks but does not come before the first, and none is left at
        // the end.
        if (!lines.isEmpty())
            lines << QString();
        lines << b.heading;
        for (const QString& line : b.lines)
            lines << kIndent + line;
    }
    return lines.join(QLatin1Char('\n'));
}

QString PanelText(const PanelInput& in) {
    return JoinBlocks({TheoryBlock(in), GridBlock(in), LoadBlock(in)});
}

// Significant digits needed for two values one step apart to look different, at a given magnitude.
// It counts the decades between the two: for 5000 in steps of 0,02 that is 3 − (−2) + 2 = 7. The
// result is never below least, within 1 to 17; 17 digits are enough to tell any two doubles apart.
int DigitsFor(double magnitude, double step, int least) {
    magnitude = std::fabs(magnitude);
    step = std::fabs(step);
    // A zero, infinite or NaN argument has no usable logarithm, so least alone decides. This is
    // also the way out when both ends of a range coincide and the step is 0.
    if (!(magnitude > 0.0) || !(step > 0.0) || !std::isfinite(magnitude) || !std::isfinite(step))
        return std::clamp(least, 1, 17);
    // One digit beyond the step's own: steps of 2,5 need their 5.
    const int digits = static_cast<int>(std::floor(std::log10(magnitude))) -
                       static_cast<int>(std::floor(std::log10(step))) + 2;
    return std::clamp(std::max(digits, least), 1, 17);
}

// The coordinates come first and are shown whatever happens to the power; a power that cannot be
// given ends the line with the reason.
QString PointerText(const Generator& g, const Load& load, int rlDigits, int xlDigits) {
    QString text = QStringLiteral("RL = ") + Ohm(load.RL, rlDigits) + QStringLiteral("   XL = ") +
                   Ohm(load.XL, xlDigits);
    double power = 0.0;
    // Fills power as well as returning the outcome; the code after the switch relies on Ok.
    switch (map::LoadPowerOutcome(g, load, power)) {
        case map::LoadOutcome::Ok:
            break;
        case map::LoadOutcome::ZeroImpedance:
            return text + QStringLiteral("   ") +
                   QCoreApplication::translate("MapTexts", "P non definita: impedenza nulla");
        case map::LoadOutcome::TooSmall:
        case map::LoadOutcome::TooLarge:
            return text + QStringLiteral("   ") +
                   QCoreApplication::translate("MapTexts",
                                               "P non definita: numeri fuori dal calcolo");
    }
    const std::optional<double> p = power;
    text += QStringLiteral("   P = ") + Watt(*p, 6);
    // No share of a zero or overflowing maximum (E = 0, huge entries).
    const auto pmax = optimum::TheoreticalMaximum(g);
    // With 3 W under a Pmax of 4 W the share is 75. The 0 for a missing maximum is a filler that
    // the test below keeps out of the text.
    const double share = pmax ? *p / *pmax * 100.0 : 0.0;
    if (pmax && std::isfinite(share))
        text += QStringLiteral("   ") + Percent(share, 6) +
                QCoreApplication::translate("MapTexts", " di Pmax");
    return text;
}

// Reads the load at the centre of the pixel nearest the pointer, so the text changes by whole
// pixels. Digits follow the zoom: RL from 100 to 100,16 over 800 pixels is 0,0002 per pixel, which
// gives 2 − (−4) + 2 = 8 digits.
QString PointerText(const Generator& g, const map::MapMapping& m, map::ScreenPoint at) {
    const map::MapArea& a = m.area;
    // The larger bound in absolute value sets the magnitude, as XL may run from negative to
    // positive.
    const int rlDigits =
        DigitsFor(std::max(std::fabs(a.rlMin), std::fabs(a.rlMax)), m.RLPerPixel(), 6);
    const int xlDigits =
        DigitsFor(std::max(std::fabs(a.xlMin), std::fabs(a.xlMax)), m.XLPerPixel(), 6);
    return PointerText(g, m.CentreOf(m.NearestPixel(at)), rlDigits, xlDigits);
}

// One line that lets a picture stand without the window: the entries, then Pmax if there is one,
// then the grid if one was run. Six digits throughout, whatever the zoom.
QString CaptionText(const Circuit& c, const std::optional<GridRun>& run) {
    const Generator& g = c.generator;
    QString text =
        QStringLiteral("E = %1, Re = %2, Xe = %3; RL = %4, XL = %5")
            .arg(Volt(g.E, 6), Ohm(g.Re, 6), Ohm(g.Xe, 6), Ohm(c.load.RL, 6), Ohm(c.load.XL, 6));
    if (const auto pmax = optimum::TheoreticalMaximum(g))
        text += QStringLiteral("; ") + QCoreApplication::translate("MapTexts", "Pmax teorico") +
                QStringLiteral(" = ") + Watt(*pmax, 6);
    // The k of the entries; the one after "griglia" is what the run used, and the two differ once
    // the entry is changed.
    text += QStringLiteral("; k = ") + ShortText(c.grid.k, 6);
    if (run)
        text += QStringLiteral("; ") + QCoreApplication::translate("MapTexts", "griglia") +
                QStringLiteral(" N = %1, k = %2").arg(run->grid.N).arg(ShortText(run->grid.k, 6));
    return text;
}

} // namespace potmax
