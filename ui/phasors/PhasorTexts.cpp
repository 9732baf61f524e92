#include "ui/phasors/PhasorTexts.h"

#include <QCoreApplication>
#include <algorithm>

#include "ui/common/NumberText.h"

namespace potmax {

namespace {

using phasors::CircuitPhasors;
using phasors::PhasorKind;

QString WithUnit(double value, const QString& unit) {
    return unit.isEmpty() ? ShortText(value) : ShortText(value) + QLatin1Char(' ') + unit;
}

QString Lowest(const std::vector<double>& values) {
    return ShortText(values.empty() ? 0.0 : *std::min_element(values.begin(), values.end()));
}

QString Highest(const std::vector<double>& values) {
    return ShortText(values.empty() ? 0.0 : *std::max_element(values.begin(), values.end()));
}

} // namespace

QString MagnitudeAngleText(double magnitude, const QString& unit, double degrees) {
    return QStringLiteral("%1 %2 \u2220 %3\u00b0")
        .arg(ShortText(magnitude), unit, ShortText(degrees));
}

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
    if (a.optimum)
        name = QCoreApplication::translate("PhasorTexts", "%1 ott.").arg(name);
    return name;
}

QString ArrowLabel(const phasors::DiagramArrow& a) {
    const QString name = ArrowName(a);
    const QString unit = a.kind == PhasorKind::I ? QStringLiteral("A") : QStringLiteral("V");
    return QStringLiteral("%1 = %2").arg(name, MagnitudeAngleText(a.magnitude, unit, a.degrees));
}

QString PhiLabel(double degrees) {
    return QStringLiteral("\u03c6 = %1\u00b0").arg(ShortText(degrees));
}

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

QStringList FigureValues(const CircuitPhasors& f) {
    const QString none = QCoreApplication::translate("PhasorTexts", "non definito");
    return {WithUnit(f.P, QStringLiteral("W")),
            WithUnit(f.Q, QStringLiteral("var")),
            WithUnit(f.S, QStringLiteral("VA")),
            f.cosPhi ? ShortText(*f.cosPhi) : none,
            f.cosPhi ? ShortText(f.phiDegrees) + QStringLiteral("\u00b0") : none,
            WithUnit(f.generatorPower, QStringLiteral("W")),
            f.eta ? WithUnit(*f.eta * 100.0, QStringLiteral("%")) : none,
            WithUnit(f.currentRms, QStringLiteral("A")),
            WithUnit(f.loadVoltageRms, QStringLiteral("V"))};
}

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

QString DiagramDescription(const CircuitPhasors& load, const CircuitPhasors* optimum) {
    const phasors::DiagramLayout d = phasors::LayOutDiagram(load, optimum);
    QStringList parts;
    for (const phasors::DiagramArrow& a : d.arrows)
        if (!(a.optimum && a.kind == PhasorKind::E))
            parts << ArrowLabel(a);
    if (d.phi)
        parts << PhiLabel(d.phi->spanDegrees);
    return parts.join(QStringLiteral("; "));
}

QString VoltageCurvesDescription(const phasors::Waveforms& w) {
    return QCoreApplication::translate("PhasorTexts",
                                       "e(t) da %1 a %2 V; vL(t) da %3 a %4 V; i(t) da %5 a %6 A")
        .arg(Lowest(w.e), Highest(w.e), Lowest(w.vL), Highest(w.vL), Lowest(w.i), Highest(w.i));
}

QString PowerCurvesDescription(const CircuitPhasors& f, const phasors::Waveforms& w) {
    QString text =
        QCoreApplication::translate(
            "PhasorTexts", "p(t) da %1 a %2 W, media P = %3 W; e(t)\u00b7i(t) da %4 a %5 W")
            .arg(Lowest(w.p), Highest(w.p), ShortText(f.P), Lowest(w.eI), Highest(w.eI));
    const bool back = std::any_of(w.eI.begin(), w.eI.end(), [](double v) { return v < 0.0; });
    return text + QStringLiteral(", ") +
           (back ? QCoreApplication::translate("PhasorTexts",
                                               "a tratti negativa: energia che torna al generatore")
                 : QCoreApplication::translate(
                       "PhasorTexts", "mai negativa: nessuna energia torna al generatore"));
}

QString PhasorCaption(const Circuit& c, const CircuitPhasors& f) {
    return QCoreApplication::translate(
               "PhasorTexts",
               "E = %1 V, Re = %2 \u03a9, Xe = %3 \u03a9, RL = %4 \u03a9, XL = %5 \u03a9; "
               "P = %6 W, Q = %7 var, cos \u03c6 = %8")
        .arg(ShortText(c.generator.E), ShortText(c.generator.Re), ShortText(c.generator.Xe),
             ShortText(c.load.RL), ShortText(c.load.XL), ShortText(f.P), ShortText(f.Q),
             f.cosPhi ? ShortText(*f.cosPhi)
                      : QCoreApplication::translate("PhasorTexts", "non definito"));
}

} // namespace potmax
