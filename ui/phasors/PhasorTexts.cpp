/*
 * Turns the computed figures of a circuit into the Italian texts that the phasor window shows,
 * prints and gives to a screen reader. Apart from the component lines, numbers go through
 * ShortText with the caller's digits, so a value reads alike in a label, a figure row and a
 * description. Small builders feed larger ones: ArrowName goes into ArrowLabel, and that into
 * DiagramDescription. Nothing is kept between calls but the table of FigureRows, whose order
 * FigureValues has to follow.
 */
#include "ui/phasors/PhasorTexts.h"

#include <QCoreApplication>
#include <algorithm>

#include "ui/common/ComponentText.h"
#include "ui/common/NumberText.h"

namespace potmax {

namespace {

using phasors::CircuitPhasors;
using phasors::PhasorKind;

// An empty unit gives the bare number, with no space left hanging after it.
QString WithUnit(double value, const QString& unit, int digits) {
    return unit.isEmpty() ? ShortText(value, digits)
                          : ShortText(value, digits) + QLatin1Char(' ') + unit;
}

// No samples read as 0: min_element would return end() on an empty vector, and that must not be
// dereferenced.
QString Lowest(const std::vector<double>& values, int digits) {
    return ShortText(values.empty() ? 0.0 : *std::min_element(values.begin(), values.end()),
                     digits);
}

QString Highest(const std::vector<double>& values, int digits) {
    return ShortText(values.empty() ? 0.0 : *std::max_element(values.begin(), values.end()),
                     digits);
}

} // namespace

// The three texts go in with one arg call, which replaces the markers in a single pass, so a
// percent sign inside a unit is not taken for a marker.
QString MagnitudeAngleText(double magnitude, const QString& unit, double degrees, int digits) {
    return QStringLiteral("%1 %2 \u2220 %3\u00b0")
        .arg(ShortText(magnitude, digits), unit, ShortText(degrees, digits));
}

// Shared by the full label and the short one. A kind outside the four cases would give an empty
// name, so a new PhasorKind needs its case here.
QString ArrowName(const phasors::DiagramArrow& a) {
    QString name;
    switch (a.kind) {
        case PhasorKind::E:
            name = QStringLiteral("E");
            break;
        case PhasorKind::VL:
            name = QStringLiteral("VL");
            break;
        case PhasorKind::VZe:
            name = QStringLiteral("VZe");
            break;
        case PhasorKind::I:
            name = QStringLiteral("I");
            break;
    }
    // The suffix is added after the switch, so it works for whichever kind: VL becomes "VL ott.".
    if (a.optimum)
        name = QCoreApplication::translate("PhasorTexts", "%1 ott.").arg(name);
    return name;
}

// Of the four kinds the current alone is in amperes; E, VL and VZe are voltages.
QString ArrowLabel(const phasors::DiagramArrow& a, int digits) {
    const QString name = ArrowName(a);
    const QString unit = a.kind == PhasorKind::I ? QStringLiteral("A") : QStringLiteral("V");
    return QStringLiteral("%1 = %2").arg(name,
                                         MagnitudeAngleText(a.magnitude, unit, a.degrees, digits));
}

QString PhiLabel(double degrees, int digits) {
    return QStringLiteral("\u03c6 = %1\u00b0").arg(ShortText(degrees, digits));
}

// Built once, at the first call, so the translated names stay in the language in force then. The
// order is a contract: FigureValues returns its texts in the same order, and PhasorWindow pairs
// the two by index. A row added here needs its value at the same place there.
const QList<FigureRow>& FigureRows() {
    static const QList<FigureRow> rows = {
        {QStringLiteral("P"), QStringLiteral("P"),
         QCoreApplication::translate("PhasorTexts", "potenza attiva del carico")},
        {QStringLiteral("Q"), QStringLiteral("Q"),
         QCoreApplication::translate("PhasorTexts", "potenza reattiva del carico")},
        {QStringLiteral("S"), QStringLiteral("S"),
         QCoreApplication::translate("PhasorTexts", "potenza apparente del carico")},
        {QStringLiteral("CosPhi"), QStringLiteral("cos \u03c6"),
         QCoreApplication::translate("PhasorTexts", "fattore di potenza del carico")},
        {QStringLiteral("Phi"), QStringLiteral("\u03c6"),
         QCoreApplication::translate("PhasorTexts", "angolo tra VL e I")},
        {QStringLiteral("Pgen"), QCoreApplication::translate("PhasorTexts", "P generatore"),
         QCoreApplication::translate("PhasorTexts", "potenza attiva erogata dal generatore")},
        {QStringLiteral("Eta"), QStringLiteral("\u03b7"),
         QCoreApplication::translate("PhasorTexts",
                                     "rendimento, P del carico su P del generatore")},
        {QStringLiteral("I"), QStringLiteral("|I|"),
         QCoreApplication::translate("PhasorTexts", "valore efficace della corrente")},
        {QStringLiteral("VL"), QStringLiteral("|VL|"),
         QCoreApplication::translate("PhasorTexts", "valore efficace della tensione sul carico")},
    };
    return rows;
}

// One text for each of the FigureRows, in their order: P, Q, S, cos φ, φ, generator power,
// efficiency, |I|, |VL|. The angle has no flag of its own: it counts as defined just when cosPhi
// holds a value. The efficiency is kept as a fraction and shown in percent, so 0.5 reads "50 %".
QStringList FigureValues(const CircuitPhasors& f, int d) {
    const QString none = QCoreApplication::translate("PhasorTexts", "non definito");
    return {WithUnit(f.P, QStringLiteral("W"), d),
            WithUnit(f.Q, QStringLiteral("var"), d),
            WithUnit(f.S, QStringLiteral("VA"), d),
            f.cosPhi ? ShortText(*f.cosPhi, d) : none,
            f.cosPhi ? ShortText(f.phiDegrees, d) + QStringLiteral("\u00b0") : none,
            WithUnit(f.generatorPower, QStringLiteral("W"), d),
            f.eta ? WithUnit(*f.eta * 100.0, QStringLiteral("%"), d) : none,
            WithUnit(f.currentRms, QStringLiteral("A"), d),
            WithUnit(f.loadVoltageRms, QStringLiteral("V"), d)};
}

// Ok gives an empty text, since there is then nothing to explain. The switch has no default, which
// lets a compiler warn about a status left out; the last return covers a value that is none of the
// enumerators.
QString StatusMessage(phasors::PhasorStatus status) {
    switch (status) {
        case phasors::PhasorStatus::Ok:
            return {};
        case phasors::PhasorStatus::ZeroImpedance:
            return QCoreApplication::translate(
                "PhasorTexts",
                "L'impedenza totale (Re + RL) + j(Xe + XL) \u00e8 nulla: la corrente non "
                "\u00e8 definita e non ci sono fasori da disegnare.");
        case phasors::PhasorStatus::PurelyReactive:
            return QCoreApplication::translate(
                "PhasorTexts",
                "Con Re + RL = 0 l'impedenza totale \u00e8 puramente reattiva: senza "
                "resistenza nel circuito il regime sinusoidale non si raggiunge, e i fasori "
                "e le forme d'onda non si possono disegnare.");
        case phasors::PhasorStatus::NotFinite:
            return QCoreApplication::translate(
                "PhasorTexts",
                "Con questi valori le grandezze del circuito escono dall'intervallo dei "
                "numeri che il programma sa calcolare.");
    }
    return {};
}

// For a circuit whose status is Ok but whose values FitsOnAxes refuses, so it is not one of the
// StatusMessage cases.
QString OutOfScaleMessage() {
    return QCoreApplication::translate(
        "PhasorTexts",
        "Con questi valori le grandezze sono troppo grandi o troppo piccole per essere "
        "disegnate.");
}

QString NoOptimumReason() {
    return QCoreApplication::translate(
        "PhasorTexts",
        "Con Re \u2264 0 non c'\u00e8 un carico ottimo: la potenza sul carico non ha un "
        "massimo finito.");
}

// Lays the diagram out from the same phasors as the picture and speaks its arrows in the layout's
// order, then the angle, parted by semicolons.
QString DiagramDescription(const CircuitPhasors& load, const CircuitPhasors* optimum, int digits) {
    const phasors::DiagramLayout d = phasors::LayOutDiagram(load, optimum);
    QStringList parts;
    // The optimum's E is left out because both loads hang on the same generator: its voltage would
    // be spoken twice.
    for (const phasors::DiagramArrow& a : d.arrows)
        if (!(a.optimum && a.kind == PhasorKind::E))
            parts << ArrowLabel(a, digits);
    // The layout may have no angle to show, and then the description ends with the arrows.
    if (d.phi)
        parts << PhiLabel(d.phi->spanDegrees, digits);
    return parts.join(QStringLiteral("; "));
}

// The ranges are those of the samples, so a crest that falls between two samples is spoken
// slightly low. The six texts must keep the order of the markers: lowest before highest, for e, vL
// and i in turn.
QString VoltageCurvesDescription(const phasors::Waveforms& w, int d) {
    return QCoreApplication::translate("PhasorTexts",
                                       "e(t) da %1 a %2 V; vL(t) da %3 a %4 V; i(t) da %5 a %6 A")
        .arg(Lowest(w.e, d), Highest(w.e, d), Lowest(w.vL, d), Highest(w.vL, d), Lowest(w.i, d),
             Highest(w.i, d));
}

// The lowest and highest powers come from the samples, while the mean is the P of the phasors and
// not an average taken here.
QString PowerCurvesDescription(const CircuitPhasors& f, const phasors::Waveforms& w, int d) {
    QString text =
        QCoreApplication::translate(
            "PhasorTexts", "p(t) da %1 a %2 W, media P = %3 W; e(t)\u00b7i(t) da %4 a %5 W")
            .arg(Lowest(w.p, d), Highest(w.p, d), ShortText(f.P, d), Lowest(w.eI, d),
                 Highest(w.eI, d));
    // One sample below zero is enough: 0, 5, −2 counts as energy going back, while 0, 5, 3 does
    // not, since a power that just touches zero returns nothing.
    const bool back = std::any_of(w.eI.begin(), w.eI.end(), [](double v) { return v < 0.0; });
    return text + QStringLiteral(", ") +
           (back ? QCoreApplication::translate("PhasorTexts",
                                               "a tratti negativa: energia che torna al generatore")
                 : QCoreApplication::translate(
                       "PhasorTexts", "mai negativa: nessuna energia torna al generatore"));
}

// A load without a power factor still gets its whole caption, with "non definito" in the last
// place.
QString PhasorCaption(const Circuit& c, const CircuitPhasors& f, int d) {
    return QCoreApplication::translate(
               "PhasorTexts",
               "E = %1 V, Re = %2 \u03a9, Xe = %3 \u03a9, RL = %4 \u03a9, XL = %5 \u03a9; "
               "P = %6 W, Q = %7 var, cos \u03c6 = %8")
        .arg(ShortText(c.generator.E, d), ShortText(c.generator.Re, d),
             ShortText(c.generator.Xe, d), ShortText(c.load.RL, d), ShortText(c.load.XL, d),
             ShortText(f.P, d), ShortText(f.Q, d),
             f.cosPhi ? ShortText(*f.cosPhi, d)
                      : QCoreApplication::translate("PhasorTexts", "non definito"));
}

// Xe and XL each get a line of their own, parted by a newline that the window's label shows as a
// line break.
QString PhasorComponents(const Circuit& c, double frequency, int digits) {
    QStringList lines;
    lines << ReactanceWithComponent(QStringLiteral("Xe"), c.generator.Xe, frequency, digits)
          << ReactanceWithComponent(QStringLiteral("XL"), c.load.XL, frequency, digits);
    return lines.join(QLatin1Char('\n'));
}

} // namespace potmax
