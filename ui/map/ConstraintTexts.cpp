/*
 * Words the results of the constrained optima and the tip about the grid's dots for the user.
 * ConstrainedOptimaText asks the core for one optimum per constraint and passes each to AddCase,
 * which writes either the load with its figures or the reason from NoOptimumText. Numbers go
 * through ShortText with the digits the caller chose, and texts are translated at the moment of
 * the call.
 */
#include "ui/map/ConstraintTexts.h"

#include <QCoreApplication>
#include <QStringList>

#include "core/map/GridLoads.h"
#include "ui/common/NumberText.h"

namespace potmax {

namespace {

// Indexed by the numeric value of map::Constraint, so order and length must follow that enum. The
// macro only marks the words for translation; ConstraintName looks them up.
const char* const kNames[] = {
    QT_TRANSLATE_NOOP("ConstrainedOptima", "nessuno"),
    QT_TRANSLATE_NOOP("ConstrainedOptima", "reattanza fissa"),
    QT_TRANSLATE_NOOP("ConstrainedOptima", "carico resistivo"),
    QT_TRANSLATE_NOOP("ConstrainedOptima", "angolo fisso"),
};

QString Ohm(double v, int digits) { return ShortText(v, digits) + QStringLiteral(" \u03a9"); }

// One case: its heading, then the load and its figures, or why there is none.
void AddCase(QStringList& lines, const QString& heading, const map::ConstrainedOptimum& o,
             int digits) {
    // Headings are indented by two spaces and their details by four, which sets the cases apart in
    // plain text.
    lines << QStringLiteral("  ") + heading;
    // The figures are read only when an optimum exists; otherwise the reason takes their place.
    if (!o.Exists()) {
        lines << QStringLiteral("    ") + NoOptimumText(o.reason);
        return;
    }
    // Share and efficiency are fractions, shown as percentages: a share of 0.5 reads 50 % of Pmax.
    // A "%" without a digit after it is no place marker, so arg() leaves it in the text.
    lines << QStringLiteral("    ") +
                 QCoreApplication::translate("ConstrainedOptima", "RL = %1, XL = %2")
                     .arg(Ohm(o.load.RL, digits), Ohm(o.load.XL, digits))
          << QStringLiteral("    ") +
                 QCoreApplication::translate("ConstrainedOptima", "P = %1 W (%2 % di Pmax)")
                     .arg(ShortText(o.power, digits), ShortText(o.share * 100.0, digits))
          << QStringLiteral("    ") +
                 QCoreApplication::translate("ConstrainedOptima", "\u03b7 = %1 %")
                     .arg(ShortText(o.efficiency * 100.0, digits));
}

} // namespace

QString ConstraintName(map::Constraint constraint) {
    // The value is used as an index without a check, so it must be one of the enumerators that
    // kNames covers.
    return QCoreApplication::translate("ConstrainedOptima", kNames[static_cast<int>(constraint)]);
}

QString NoOptimumText(map::NoOptimum reason) {
    // There is no default case: None, like a value not listed, falls through to the empty string
    // at the end.
    switch (reason) {
        case map::NoOptimum::ReNotPositive:
            return QCoreApplication::translate(
                "ConstrainedOptima",
                "nessun ottimo: con Re \u2264 0 non c'\u00e8 un massimo finito");
        case map::NoOptimum::ZeroLoad:
            return QCoreApplication::translate(
                "ConstrainedOptima",
                "nessun ottimo: il carico scritto \u00e8 0 e non ha un angolo");
        case map::NoOptimum::NoActivePower:
            return QCoreApplication::translate(
                "ConstrainedOptima",
                "nessun ottimo: con cos \u03b8 \u2264 0 il carico non assorbe potenza attiva");
        case map::NoOptimum::TooLarge:
            return QCoreApplication::translate(
                "ConstrainedOptima",
                "nessun ottimo: i numeri sono troppo grandi per essere calcolati");
        case map::NoOptimum::None:
            break;
    }
    return {};
}

// The same written load goes to all three cases. Each heading shows the part of it that the
// constraint holds fixed, so the user sees which optimum belongs to which condition.
QString ConstrainedOptimaText(const map::MapCircuit& c, double RL, double XL, int digits) {
    using map::Constraint;
    QStringList lines;
    lines << QCoreApplication::translate("ConstrainedOptima", "Ottimi con vincolo");
    AddCase(lines,
            QCoreApplication::translate("ConstrainedOptima", "Reattanza fissa, XL = %1")
                .arg(Ohm(XL, digits)),
            map::ConstrainedOptimumOf(Constraint::FixedReactance, c, RL, XL), digits);
    AddCase(lines, QCoreApplication::translate("ConstrainedOptima", "Carico resistivo, XL = 0"),
            map::ConstrainedOptimumOf(Constraint::Resistive, c, RL, XL), digits);
    // The angle is optional: when the load has none, the heading leaves the number out and the
    // case is still listed.
    const auto theta = map::LoadAngleDegrees(RL, XL);
    AddCase(
        lines,
        theta ? QCoreApplication::translate("ConstrainedOptima", "Angolo fisso, \u03b8 = %1\u00b0")
                    .arg(ShortText(*theta, digits))
              : QCoreApplication::translate("ConstrainedOptima", "Angolo fisso"),
        map::ConstrainedOptimumOf(Constraint::FixedAngle, c, RL, XL), digits);
    // Joined without a line break at the end, so a caller that appends more text has to add its
    // own.
    return lines.join(QLatin1Char('\n'));
}

// The order of the tests matters: run may be read only after the first, and a grid of another
// circuit is reported as such whatever its size.
QString GridDotsTip(const std::optional<GridRun>& run, bool ofThisCircuit) {
    if (!run)
        return QCoreApplication::translate(
                   "ConstrainedOptima",
                   "Nessuna griglia: i suoi carichi compaiono come puntini dopo una ricerca con "
                   "N fino a %1.")
            .arg(map::kMostGridDots);
    if (!ofThisCircuit)
        return QCoreApplication::translate(
            "ConstrainedOptima",
            "La griglia \u00e8 di un altro circuito: i suoi carichi non sono disegnati.");
    // A grid with N exactly at the limit still gets its dots. The count is of points, not
    // intervals: N = 10 gives 11 * 11 = 121 loads.
    if (run->N > map::kMostGridDots)
        return QCoreApplication::translate(
                   "ConstrainedOptima",
                   "Con N = %1 la griglia ha %2 carichi: sopra N = %3 i puntini coprirebbero la "
                   "mappa e non sono disegnati.")
            .arg(run->N)
            .arg((run->N + 1) * (run->N + 1))
            .arg(map::kMostGridDots);
    // Here %1 is the number of loads and %2 is N, the reverse of the text above, so the arg()
    // calls are in the other order too.
    return QCoreApplication::translate(
               "ConstrainedOptima",
               "I puntini sono i %1 carichi della griglia (N = %2): la griglia sceglie il "
               "migliore tra questi, cerchiato.")
        .arg((run->N + 1) * (run->N + 1))
        .arg(run->N);
}

} // namespace potmax
