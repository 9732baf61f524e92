/*
 * Words the constrained optima for the panel and the tooltip about the grid's dots. The first text
 * goes through the table of constraint cases, computes each optimum from the circuit and appends
 * its lines to a shared list, joined at the end. The second picks one of four messages from the
 * state of the last grid search. Neither keeps any state, so the texts follow the arguments and
 * the current translation.
 */
#include "ui/map/ConstraintTexts.h"

#include <QCoreApplication>
#include <QStringList>

#include "core/map/GridLoads.h"
#include "core/optimum/Optimum.h"
#include "ui/common/NumberText.h"
#include "ui/common/OptimumText.h"
#include "ui/map/MapTexts.h"

namespace potmax {

namespace {

// The unit is joined here, so the translated patterns take the number and its ohm sign as one
// argument.
QString Ohm(double v, int digits) { return ShortText(v, digits) + QStringLiteral(" \u03a9"); }

// One case: its heading, then the load and its figures, or why there is none.
void AddCase(QStringList& lines, const QString& heading, const optimum::Optimum& o, int digits,
             double frequency) {
    lines << QStringLiteral("  ") + heading;
    // The load and its figures are read only when an optimum exists; otherwise the reason takes
    // their place, under the same heading.
    if (!o.Exists()) {
        lines << QStringLiteral("    ") + NoOptimumText(o.reason);
        return;
    }
    // Power share and efficiency are held as fractions and shown as percentages: a share of 0.75
    // is written as 75 %.
    lines << QStringLiteral("    ") +
                 WithComponent(QCoreApplication::translate("ConstrainedOptima", "RL = %1, XL = %2")
                                   .arg(Ohm(o.load.RL, digits), Ohm(o.load.XL, digits)),
                               o.load.XL, frequency, digits)
          << QStringLiteral("    ") +
                 QCoreApplication::translate("ConstrainedOptima", "P = %1 W (%2 % di Pmax)")
                     .arg(ShortText(o.power, digits), ShortText(o.share * 100.0, digits))
          << QStringLiteral("    ") +
                 QCoreApplication::translate("ConstrainedOptima", "\u03b7 = %1 %")
                     .arg(ShortText(o.efficiency * 100.0, digits));
}

} // namespace

QString ConstrainedOptimaText(const Circuit& c, int digits, double frequency) {
    QStringList lines;
    lines << QCoreApplication::translate("ConstrainedOptima", "Ottimi con vincolo");
    // The cases keep the order of the table. The unconstrained one is passed over, since this
    // block is about constraints only.
    for (const optimum::ConstraintCase* k : optimum::Cases())
        if (k->constraint != optimum::Constraint::None)
            AddCase(lines, PhraseText(k->heading(c.load), digits),
                    optimum::OptimumOf(k->constraint, c.generator, c.load), digits, frequency);
    return lines.join(QLatin1Char('\n'));
}

// The order of the checks matters: run is read only after it is known to hold a value, and a grid
// of another circuit is reported as such whatever its N.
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
    const Integer N = run->grid.N;
    // A grid of exactly the limit still counts as drawn. N steps make N + 1 values on both axes,
    // so N = 10 gives 11 * 11 = 121 loads.
    if (N > map::kMostGridDots)
        return QCoreApplication::translate(
                   "ConstrainedOptima",
                   "Con N = %1 la griglia ha %2 carichi: sopra N = %3 i puntini coprirebbero la "
                   "mappa e non sono disegnati.")
            .arg(N)
            .arg((N + 1) * (N + 1))
            .arg(map::kMostGridDots);
    return QCoreApplication::translate(
               "ConstrainedOptima",
               "I puntini sono i %1 carichi della griglia (N = %2): la griglia sceglie il "
               "migliore tra questi, cerchiato.")
        .arg((N + 1) * (N + 1))
        .arg(N);
}

} // namespace potmax
