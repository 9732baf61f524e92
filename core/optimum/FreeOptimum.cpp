// No constraint: the conjugate load RL = Re, XL = -Xe, P = E^2 / (4 Re).
#include <utility>

#include "core/optimum/CaseParts.h"

namespace potmax::optimum {

using namespace parts;

namespace {

// The given load is ignored, as nothing of it is kept. For E = 100, Re = 50 and Xe = 20 the load
// is 50 - j20 and P = 10000 / 200 = 50 W.
Optimum FreeOptimum(const Generator& g, const Load&) {
    // FreePower is also what TheoreticalMaximum calls, so the share comes out as exactly 1 when
    // the power is above zero; a second way of computing it could differ in the last bit.
    Optimum o = Found(Constraint::None, g, {g.Re, -g.Xe}, FreePower(g), 4.0 * g.Re);
    if (!o.Exists())
        return o;
    // One equality a step: −Xe is written out only where it changes a sign.
    Phrase cancel =
        g.Xe < 0.0 ? Phrase{POTMAX_TR_NOOP("potmax::Optimum",
                                           "La potenza attiva è massima quando le reattanze si "
                                           "annullano: XLott = −Xe = −%1 = %2 Ω."),
                            {Factor(g.Xe), Number(o.load.XL)}}
                   : Phrase{POTMAX_TR_NOOP("potmax::Optimum",
                                           "La potenza attiva è massima quando le reattanze si "
                                           "annullano: XLott = −Xe = %1 Ω."),
                            {Number(o.load.XL)}};
    // The first step was chosen by the sign of Xe: -20 shows both the negated value and the result
    // 20, while 20 shows only -20. It is moved from here and must not be read afterwards.
    o.steps = {
        std::move(cancel),
        {POTMAX_TR_NOOP("potmax::Optimum",
                        "Allora P = E²·RL / (Re + RL)², massima per RLott = Re = %1 Ω."),
         {Number(o.load.RL)}},
        {POTMAX_TR_NOOP("potmax::Optimum", "Pmax = E² / (4·Re) = %1 / (4 · %2) = %3 W."),
         {Squared(g.E), Number(g.Re), Number(o.power)}},
    };
    return o;
}

// The list is empty although the text has a %1: that is the generator, filled in from outside.
Phrase Statement(const Load&) {
    return {POTMAX_TR_NOOP("potmax::Optimum",
                           "%1 alimenta un carico ZL = RL + jXL. Trovare la resistenza RLott e la "
                           "reattanza XLott del carico che riceve la massima potenza attiva e "
                           "calcolare la potenza massima Pmax."),
            {}};
}

// Xe = 0 falls to the inductor's text. The best reactance is then 0, which an inductor reaches at
// L = 0 but a series capacitor only with an infinite C.
Phrase ComponentStatement(const Generator& g, const Load&, const Figure&) {
    // The load's part that cancels Xe: a capacitor for an inductive generator.
    if (g.Xe > 0.0)
        return {POTMAX_TR_NOOP("potmax::Optimum",
                               "%1 alimenta un carico formato da una resistenza RL in serie con un "
                               "condensatore C. Trovare la resistenza RLott e la capacità Cott che "
                               "rendono massima la potenza attiva sul carico e calcolare la "
                               "potenza massima Pmax."),
                {}};
    return {POTMAX_TR_NOOP("potmax::Optimum",
                           "%1 alimenta un carico formato da una resistenza RL in serie con un "
                           "induttore L. Trovare la resistenza RLott e l'induttanza Lott che "
                           "rendono massima la potenza attiva sul carico e calcolare la potenza "
                           "massima Pmax."),
            {}};
}

} // namespace

extern const ConstraintCase kFreeCase;
// OptimumOf calls the optimum pointer without a null test, so an entry has to name a function
// there. With nothing held there is no locus or heading, and the No... functions fill those
// places. This is the one case here whose two names differ.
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
    .componentStatement = &ComponentStatement,
    .componentFigureNote = &NoComponentPhrase,
};

} // namespace potmax::optimum
