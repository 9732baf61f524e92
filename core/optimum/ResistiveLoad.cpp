// A resistor (XL = 0), RL free: RL = |Ze|, P = E^2 / (2 (Re + |Ze|)).
// The loads left free are the RL axis.
#include <cmath>

#include "core/optimum/CaseParts.h"

namespace potmax::optimum {

using namespace parts;

namespace {

// With XL held at 0 the rest of the loop has the modulus |Ze|, and RL has to equal it. For E =
// 100, Re = 30 and Xe = 40, ze is 50, the denominator 160 and P 62.5 W. Only Xe = 0 brings this up
// to the free optimum's power.
Optimum ResistiveOptimum(const Generator& g, const Load&) {
    const double ze = std::hypot(g.Re, g.Xe);
    const double denominator = 2.0 * (g.Re + ze);
    Optimum o = Found(Constraint::Resistive, g, {ze, 0.0}, (g.E * g.E) / denominator, denominator);
    if (!o.Exists())
        return o;
    // RL and ze are the same number here; the last step writes ze because its formula is in terms
    // of |Ze|.
    o.steps = {
        {POTMAX_TR_NOOP("potmax::Optimum",
                        "Con XL = 0, P = E²·RL / ((Re + RL)² + Xe²) è massima per "
                        "RL = |Ze| = √(Re² + Xe²)."),
         {}},
        {POTMAX_TR_NOOP("potmax::Optimum", "RL = |Ze| = √(%1 + %2) = %3 Ω."),
         {Squared(g.Re), Squared(g.Xe), Number(o.load.RL)}},
        {POTMAX_TR_NOOP("potmax::Optimum",
                        "P = E² / (2·(Re + |Ze|)) = %1 / (2 · (%2 + %3)) = %4 W."),
         {Squared(g.E), Number(g.Re), Number(ze), Number(o.power)}},
    };
    return o;
}

// The same form as the fixed-reactance line, with XL = 0: a start at the origin and a unit step
// along RL.
std::optional<Locus> Axis(const Load&) { return Locus{{0.0, 0.0}, {1.0, 0.0}}; }

Phrase Heading(const Load&) {
    return {POTMAX_TR_NOOP("potmax::Optimum", "Carico resistivo, XL = 0"), {}};
}

// The %1 in this text has no figure in the list and is filled by the code that renders the title.
Phrase SectionTitle(const Load&) {
    return {POTMAX_TR_NOOP("potmax::Optimum", "RL [Ω]  (XL = 0, %1)"), {}};
}

Phrase Statement(const Load&) {
    return {POTMAX_TR_NOOP("potmax::Optimum",
                           "%1 alimenta un carico puramente resistivo RL (XL = 0). Trovare il "
                           "valore di RL che rende massima la potenza attiva sul carico e "
                           "calcolare quella potenza P."),
            {}};
}

Phrase FigureNote(const Load&) { return {POTMAX_TR_NOOP("potmax::Optimum", "XL = 0"), {}}; }

// The load has no reactance to name: the statement stays the same.
Phrase ComponentStatement(const Generator&, const Load& given, const Figure&) {
    // Delegating keeps the two wordings identical, so a change to Statement reaches both.
    return Statement(given);
}

// The component is dropped here too, so the note reads XL = 0 whichever way the load is described.
Phrase ComponentFigureNote(const Load& given, const Figure&) { return FigureNote(given); }

} // namespace

extern const ConstraintCase kResistiveCase;
// No value is given, as in the free case, yet the heading, locus and note are real ones, because
// XL = 0 is still a constraint to show.
const ConstraintCase kResistiveCase{
    .constraint = Constraint::Resistive,
    .stored = 2,
    .name = POTMAX_TR_NOOP("potmax::Optimum", "carico resistivo"),
    .kindName = POTMAX_TR_NOOP("potmax::Optimum", "carico resistivo"),
    .given = Given::Nothing,
    .asksReactance = false,
    .figureLoad = "RL = ?",
    .optimum = &ResistiveOptimum,
    .locus = &Axis,
    .heading = &Heading,
    .sectionTitle = &SectionTitle,
    .statement = &Statement,
    .figureNote = &FigureNote,
    .componentStatement = &ComponentStatement,
    .componentFigureNote = &ComponentFigureNote,
};

} // namespace potmax::optimum
