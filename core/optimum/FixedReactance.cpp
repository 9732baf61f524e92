// XL fixed, RL >= 0 free: RL = sqrt(Re^2 + (Xe + XL)^2), P = E^2 / (2 (Re + RL)).
// The loads left free are the line XL = the given XL.
#include <cmath>

#include "core/optimum/CaseParts.h"

namespace potmax::optimum {

using namespace parts;

namespace {

// P = E²·RL / ((Re + RL)² + sumX²) peaks where RL equals the modulus of everything else in the
// loop. For E = 100, Re = 30, Xe = 50 and XL = -10, sumX is 40, r is 50, the denominator 160 and P
// 62.5 W. The given RL plays no part.
Optimum FixedReactanceOptimum(const Generator& g, const Load& given) {
    // Opposite signs cancel here. When the sum is 0, r falls to Re and P becomes E² / (4 Re), the
    // power of the free optimum; otherwise r is larger than Re.
    const double sumX = g.Xe + given.XL;
    const double r = std::hypot(g.Re, sumX);
    const double denominator = 2.0 * (g.Re + r);
    // XL is passed on as given, so the optimum lies on the line that Line returns.
    Optimum o =
        Found(Constraint::FixedReactance, g, {r, given.XL}, (g.E * g.E) / denominator, denominator);
    if (!o.Exists())
        return o;
    // The first step states the rule in symbols and takes no figures; the later ones put numbers
    // into it, in the order in which they were computed.
    o.steps = {
        {POTMAX_TR_NOOP("potmax::Optimum",
                        "Con XL fissata, P = E²·RL / ((Re + RL)² + (Xe + XL)²) è massima per "
                        "RL = √(Re² + (Xe + XL)²)."),
         {}},
        {POTMAX_TR_NOOP("potmax::Optimum", "Xe + XL = %1 + %2 = %3 Ω."),
         {Number(g.Xe), Factor(given.XL), Number(sumX)}},
        {POTMAX_TR_NOOP("potmax::Optimum", "RL = √(%1 + %2) = %3 Ω."),
         {Squared(g.Re), Squared(sumX), Number(o.load.RL)}},
        {POTMAX_TR_NOOP("potmax::Optimum", "P = E² / (2·(Re + RL)) = %1 / (2 · (%2 + %3)) = %4 W."),
         {Squared(g.E), Number(g.Re), Number(o.load.RL), Number(o.power)}},
    };
    return o;
}

// The line starts at RL = 0 and runs along the RL axis: XL = -10 gives the points (RL, -10).
// Unlike the ray of a fixed angle it needs no division, so there is no load without one.
std::optional<Locus> Line(const Load& given) { return Locus{{0.0, given.XL}, {1.0, 0.0}}; }

Phrase Heading(const Load& given) {
    return {POTMAX_TR_NOOP("potmax::Optimum", "Reattanza fissa, XL = %1"), {Ohm(given.XL)}};
}

// The list ends at %1, the reactance; %2 is left to the code that renders the title.
Phrase SectionTitle(const Load& given) {
    return {POTMAX_TR_NOOP("potmax::Optimum", "RL [Ω]  (XL = %1 Ω, %2)"), {Number(given.XL)}};
}

// Here the reactance is %2, because %1 is the subject of the sentence and is supplied from
// outside.
Phrase Statement(const Load& given) {
    return {POTMAX_TR_NOOP("potmax::Optimum",
                           "%1 alimenta un carico di reattanza fissa XL = %2 Ω, del quale si può "
                           "scegliere soltanto la resistenza RL. Trovare il valore di RL che rende "
                           "massima la potenza attiva sul carico e calcolare quella potenza P."),
            {Number(given.XL)}};
}

Phrase FigureNote(const Load& given) {
    return {POTMAX_TR_NOOP("potmax::Optimum", "XL = %1 Ω"), {Number(given.XL)}};
}

// The fixed part is described by the component alone. The generator and the load are taken only to
// match the signature that the cases share, so a component that disagrees with the load's XL would
// go unnoticed here.
Phrase ComponentStatement(const Generator&, const Load&, const Figure& component) {
    if (IsInductance(component))
        return {
            POTMAX_TR_NOOP("potmax::Optimum",
                           "%1 alimenta un carico formato da un induttore fisso L = %2 in serie "
                           "con una resistenza RL da scegliere. Trovare il valore di RL che "
                           "rende massima la potenza attiva sul carico e calcolare quella "
                           "potenza P."),
            {component}};
    return {POTMAX_TR_NOOP("potmax::Optimum",
                           "%1 alimenta un carico formato da un condensatore fisso C = %2 in serie "
                           "con una resistenza RL da scegliere. Trovare il valore di RL che rende "
                           "massima la potenza attiva sul carico e calcolare quella potenza P."),
            {component}};
}

// The component is %1 here and not %2, since the note has no subject to be filled in first.
Phrase ComponentFigureNote(const Load&, const Figure& component) {
    if (IsInductance(component))
        return {POTMAX_TR_NOOP("potmax::Optimum", "L = %1"), {component}};
    return {POTMAX_TR_NOOP("potmax::Optimum", "C = %1"), {component}};
}

} // namespace

extern const ConstraintCase kFixedReactanceCase;
// The reactance is given and not asked for, so RL is the single unknown, in the figure as in the
// statements.
const ConstraintCase kFixedReactanceCase{
    .constraint = Constraint::FixedReactance,
    .stored = 1,
    .name = POTMAX_TR_NOOP("potmax::Optimum", "reattanza fissa"),
    .kindName = POTMAX_TR_NOOP("potmax::Optimum", "reattanza fissa"),
    .given = Given::Reactance,
    .asksReactance = false,
    .figureLoad = "RL = ?",
    .optimum = &FixedReactanceOptimum,
    .locus = &Line,
    .heading = &Heading,
    .sectionTitle = &SectionTitle,
    .statement = &Statement,
    .figureNote = &FigureNote,
    .componentStatement = &ComponentStatement,
    .componentFigureNote = &ComponentFigureNote,
};

} // namespace potmax::optimum
