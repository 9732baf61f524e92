// No constraint: the conjugate load RL = Re, XL = -Xe, P = E^2 / (4 Re).
#include "core/optimum/CaseParts.h"

namespace potmax::optimum {

using namespace parts;

namespace {

Optimum FreeOptimum(const Generator& g, const Load&) {
    Optimum o = Found(Constraint::None, g, {g.Re, -g.Xe}, FreePower(g), 4.0 * g.Re);
    if (!o.Exists())
        return o;
    o.steps = {
        {POTMAX_TR_NOOP("potmax::Optimum",
                        "La potenza attiva è massima quando le reattanze si annullano: XLott = "
                        "−Xe = −%1 = %2 Ω."),
         {Factor(g.Xe), Number(o.load.XL)}},
        {POTMAX_TR_NOOP("potmax::Optimum",
                        "Allora P = E²·RL / (Re + RL)², massima per RLott = Re = %1 Ω."),
         {Number(o.load.RL)}},
        {POTMAX_TR_NOOP("potmax::Optimum", "Pmax = E² / (4·Re) = %1 / (4 · %2) = %3 W."),
         {Squared(g.E), Number(g.Re), Number(o.power)}},
    };
    return o;
}

Phrase Statement(const Load&) {
    return {POTMAX_TR_NOOP("potmax::Optimum",
                           "%1 alimenta un carico ZL = RL + jXL. Trovare la resistenza RLott e la "
                           "reattanza XLott del carico che riceve la massima potenza attiva e "
                           "calcolare la potenza massima Pmax."),
            {}};
}

} // namespace

extern const ConstraintCase kFreeCase;
const ConstraintCase kFreeCase{
    .constraint = Constraint::None,
    .stored = 0,
    .name = POTMAX_TR_NOOP("potmax::Optimum", "nessuno"),
    .kindName = POTMAX_TR_NOOP("potmax::Optimum", "libero"),
    .given = Given::Nothing,
    .asksReactance = true,
    .figureLoad = "ZL = ?",
    .optimum = &FreeOptimum,
    .locus = &NoLocus,
    .heading = &NoPhrase,
    .sectionTitle = &NoPhrase,
    .statement = &Statement,
    .figureNote = &NoPhrase,
};

} // namespace potmax::optimum
