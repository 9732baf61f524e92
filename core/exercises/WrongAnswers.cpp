/*
 * Works out what known mistakes would make of an exercise's answers, and recognises a given answer
 * among them. WrongAnswersOf collects WrongFigures in ohm and watt from the kind's methods, the
 * network's reduction, the peak and rms mix-ups and ω = f; Append turns them into each answer's
 * unit and attaches the sentence naming the mistake. WrongAnswersClear and MistakeOf do not
 * compute that list: they read x.wrongAnswers, which must be filled before they are called.
 */
#include "core/exercises/WrongAnswers.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "core/TranslatableText.h"
#include "core/exercises/AnswerCheck.h"
#include "core/exercises/ExerciseSolution.h"
#include "core/optimum/Optimum.h"

namespace potmax::exercises {

namespace {

// What a wrong method makes of the load and its power, in ohm and watt;
// empty for a figure it leaves alone.
struct WrongFigures {
    // A figure left empty yields no WrongAnswer in Append, so a method lists just what it changes.
    WrongMethod method;
    std::optional<double> RL, XL, P;
};

double FreePower(const Generator& g) { return (g.E * g.E) / (4.0 * g.Re); }

// The methods of each kind, in the closed forms' own arithmetic.
std::vector<WrongFigures> FreeMethods(const Generator&, const Load&, const optimum::Optimum& o) {
    // Just XL goes wrong: the conjugate's RL = Re and P = E²/(4·Re) do not depend on its sign.
    return {{WrongMethod::ReactanceSign, {}, -o.load.XL, {}}};
}

std::vector<WrongFigures> FixedReactanceMethods(const Generator& g, const Load& given,
                                                const optimum::Optimum&) {
    // The right RL is |Re + j(Xe + XL)|; the slip subtracts XL. With Re = 30, Xe = 50 and XL = −10
    // Ω the right modulus is 50 Ω, the slipped one √(30² + 60²) ≈ 67.1 Ω. The wrong power below
    // uses the slipped RL too, as someone carrying the mistake through would.
    const double slipped = std::hypot(g.Re, g.Xe - given.XL);
    return {
        {WrongMethod::ConjugateResistance, g.Re, {}, {}},
        {WrongMethod::FreePower, {}, {}, FreePower(g)},
        {WrongMethod::ReactanceSign, slipped, {}, (g.E * g.E) / (2.0 * (g.Re + slipped))},
    };
}

std::vector<WrongFigures> ResistiveMethods(const Generator& g, const Load&,
                                           const optimum::Optimum&) {
    // No ReactanceSign here: the load has no XL, and |Ze| is the same for either sign of Xe.
    return {
        {WrongMethod::ConjugateResistance, g.Re, {}, {}},
        {WrongMethod::FreePower, {}, {}, FreePower(g)},
    };
}

std::vector<WrongFigures> FixedAngleMethods(const Generator& g, const Load& given,
                                            const optimum::Optimum& o) {
    // z0 is a divisor, so the given Z0 must not be zero. For 30 + j40 Ω it is 50, with cosine 0.6
    // and sine 0.8; the sine keeps the sign of XL0.
    const double z0 = std::hypot(given.RL, given.XL);
    const double cosine = given.RL / z0, sine = given.XL / z0;
    const double ze = std::hypot(g.Re, g.Xe);
    // The right denominator has + Xe·sin θ; a flipped angle makes it a minus and leaves cos θ, and
    // so RL, unchanged. With E = 100 V and both Ze and Z0 at 30 + j40 Ω, the right P is 6000 / 200
    // = 30 W and the slipped one 6000 / 72 ≈ 83.3 W.
    const double slipped = (g.E * g.E * cosine) / (2.0 * (ze + g.Re * cosine - g.Xe * sine));
    return {
        {WrongMethod::ConjugateResistance, g.Re, {}, {}},
        {WrongMethod::ConjugateReactance, {}, -g.Xe, {}},
        {WrongMethod::FreePower, {}, {}, FreePower(g)},
        {WrongMethod::ModulusRe, g.Re * cosine, g.Re * sine, {}},
        {WrongMethod::ReactanceSign, {}, -o.load.XL, slipped},
    };
}

// The mistakes of reducing a network: the source for Eth, the parallel taken
// for a series or Z2 forgotten in Zth, and with two sources the second one
// forgotten. The rest of the solution right: the free optimum of what was
// found, in its closed forms.
std::vector<WrongFigures> NetworkMethods(const Exercise& x) {
    const thevenin::NetworkInput& n = *x.network;
    const thevenin::Equivalent e = thevenin::EquivalentOf(n);
    // g has to be the network already reduced: its E and Re stand for the right values wherever a
    // mistake spoils just one of them.
    const Generator& g = x.generator;
    // Takes z for Zth and keeps the right Eth. For z = 20 + j20 Ω and E = 40 V this gives RL = 20
    // Ω, XL = −20 Ω and P = 1600 / 80 = 20 W.
    const auto conjugateOf = [&](WrongMethod method, const ComplexValue& z) {
        return WrongFigures{method, z.real, -z.imag, (g.E * g.E) / (4.0 * z.real)};
    };
    const ComplexValue z1 = e.Z[0], z2 = e.Z[1];
    // Z[2] is read only for DividerSeries. It is added to both wrong impedances, because these
    // mistakes concern Z1 and Z2 alone.
    const bool third = n.network == thevenin::Network::DividerSeries;
    const ComplexValue after = third ? e.Z[2] : ComplexValue{};
    std::vector<WrongFigures> out = {
        {WrongMethod::SourceForEth, {}, {}, (n.E1 * n.E1) / (4.0 * g.Re)},
        conjugateOf(WrongMethod::SeriesForParallel,
                    {z1.real + z2.real + after.real, z1.imag + z2.imag + after.imag}),
        conjugateOf(WrongMethod::ShuntForgotten, {z1.real + after.real, z1.imag + after.imag}),
    };
    if (n.network == thevenin::Network::TwoSources) {
        // E1 Z2 / (Z1 + Z2), as the divider of E1 alone.
        thevenin::NetworkInput alone = n;
        // Solving a copy as a plain divider leaves E2 out and x.network untouched. Zth does not
        // depend on the sources, so just P is wrong.
        alone.network = thevenin::Network::Divider;
        const double eth = thevenin::EquivalentOf(alone).EthMagnitude;
        out.push_back({WrongMethod::OneSource, {}, {}, (eth * eth) / (4.0 * g.Re)});
    }
    return out;
}

// The network's mistakes named for its network.
std::string_view NetworkSentence(thevenin::Network network, WrongMethod method) {
    // Two sources need their own words where the divider's would speak of E0 or of a single
    // source. OneSource has no case and takes the return after the switch, as would a method added
    // without one.
    const bool two = network == thevenin::Network::TwoSources;
    switch (method) {
        case WrongMethod::SourceForEth:
            if (two)
                return POTMAX_TR_NOOP("potmax::Exercises",
                                      "Hai usato E1 al posto di Eth: con due sorgenti, a vuoto ai "
                                      "morsetti c'è Eth = (E1·Z2 + E2·Z1) / (Z1 + Z2).");
            return POTMAX_TR_NOOP("potmax::Exercises",
                                  "Hai usato E0 al posto di Eth: a vuoto ai morsetti c'è la "
                                  "tensione su Z2, quella del partitore, Eth = E0·Z2 / (Z1 + Z2).");
        case WrongMethod::SeriesForParallel:
            return POTMAX_TR_NOOP("potmax::Exercises",
                                  "Hai messo Z1 e Z2 in serie: con le sorgenti spente, visti dai "
                                  "morsetti, Z1 e Z2 sono in parallelo, Z1·Z2 / (Z1 + Z2).");
        case WrongMethod::ShuntForgotten:
            if (two)
                return POTMAX_TR_NOOP("potmax::Exercises",
                                      "Hai preso soltanto Z1 per Zth: con le sorgenti spente i due "
                                      "rami sono in parallelo, Zth = Z1·Z2 / (Z1 + Z2).");
            return POTMAX_TR_NOOP("potmax::Exercises",
                                  "Hai dimenticato Z2 in Zth: con la sorgente spenta Z2 è in "
                                  "parallelo a Z1, visti dai morsetti.");
        default:
            break;
    }
    return POTMAX_TR_NOOP("potmax::Exercises",
                          "Hai dimenticato E2: con due sorgenti Eth = (E1·Z2 + E2·Z1) / (Z1 + "
                          "Z2), non la tensione di E1 sola.");
}

using KindMethods = std::vector<WrongFigures> (*)(const Generator&, const Load&,
                                                  const optimum::Optimum&);

// The methods share one signature, with unused parameters left unnamed, so that a plain function
// pointer can choose among them.
KindMethods MethodsOf(Constraint kind) {
    switch (kind) {
        case Constraint::FixedReactance:
            return &FixedReactanceMethods;
        case Constraint::Resistive:
            return &ResistiveMethods;
        case Constraint::FixedAngle:
            return &FixedAngleMethods;
        case Constraint::None:
            break;
    }
    return &FreeMethods;
}

// The mistake named as a teacher would, for the kind where it differs.
std::string_view SentenceOf(Constraint kind, WrongMethod method) {
    // In the cases that test the kind, the last return serves the kinds not tested: for
    // ConjugateResistance and FreePower that is the fixed angle, the other kind that uses them.
    // OmegaIsF takes the return after the switch.
    switch (method) {
        case WrongMethod::ConjugateResistance:
            if (kind == Constraint::FixedReactance)
                return POTMAX_TR_NOOP("potmax::Exercises",
                                      "Hai usato RL = Re: vale solo quando anche XL si può "
                                      "scegliere. Con XL fissata, l'ottimo è RL = |Re + j(Xe + "
                                      "XL)|.");
            if (kind == Constraint::Resistive)
                return POTMAX_TR_NOOP("potmax::Exercises",
                                      "Hai usato RL = Re: vale solo quando anche XL si può "
                                      "scegliere. Con un carico resistivo, l'ottimo è RL = |Ze| = "
                                      "√(Re² + Xe²).");
            return POTMAX_TR_NOOP("potmax::Exercises",
                                  "Hai usato RL = Re, del carico coniugato: con l'angolo fissato "
                                  "il coniugato non si può avere, e l'ottimo è |ZL| = |Ze|, RL = "
                                  "|Ze|·cos θ.");
        case WrongMethod::ConjugateReactance:
            return POTMAX_TR_NOOP("potmax::Exercises",
                                  "Hai usato XL = −Xe, del carico coniugato: con l'angolo fissato "
                                  "il coniugato non si può avere, e l'ottimo è |ZL| = |Ze|, XL = "
                                  "|Ze|·sin θ.");
        case WrongMethod::FreePower:
            if (kind == Constraint::FixedReactance)
                return POTMAX_TR_NOOP("potmax::Exercises",
                                      "Hai dato la Pmax del carico libero, E²/(4·Re): con XL "
                                      "fissata le reattanze non si annullano e la potenza è "
                                      "minore, P = E²/(2·(Re + RL)).");
            if (kind == Constraint::Resistive)
                return POTMAX_TR_NOOP("potmax::Exercises",
                                      "Hai dato la Pmax del carico libero, E²/(4·Re): un carico "
                                      "resistivo non annulla Xe e la potenza è minore, P = "
                                      "E²/(2·(Re + |Ze|)).");
            return POTMAX_TR_NOOP("potmax::Exercises",
                                  "Hai dato la Pmax del carico libero, E²/(4·Re): con l'angolo "
                                  "fissato la potenza è minore, P = E²·cos θ / (2·(|Ze| + "
                                  "Re·cos θ + Xe·sin θ)).");
        case WrongMethod::ModulusRe:
            return POTMAX_TR_NOOP("potmax::Exercises",
                                  "Hai posto |ZL| = Re: con l'angolo fissato il modulo ottimo è "
                                  "|ZL| = |Ze| = √(Re² + Xe²).");
        case WrongMethod::ReactanceSign:
            if (kind == Constraint::None)
                return POTMAX_TR_NOOP("potmax::Exercises",
                                      "Hai sbagliato il segno: il carico ottimo è il coniugato di "
                                      "Ze, XLott = −Xe.");
            if (kind == Constraint::FixedReactance)
                return POTMAX_TR_NOOP("potmax::Exercises",
                                      "Hai sbagliato il segno di XL: nella somma Xe + XL ogni "
                                      "reattanza entra con il suo segno.");
            return POTMAX_TR_NOOP("potmax::Exercises",
                                  "Hai sbagliato il segno di θ: il carico ha l'angolo di Z0, e "
                                  "sin θ e XL hanno il segno di XL0.");
        case WrongMethod::PeakForRms:
            return POTMAX_TR_NOOP("potmax::Exercises",
                                  "Hai usato il valore di picco E·√2 al posto di quello efficace: "
                                  "E è già il valore efficace, e così la potenza risulta doppia.");
        case WrongMethod::RmsForPeak:
            return POTMAX_TR_NOOP("potmax::Exercises",
                                  "Hai diviso E per √2 come se fosse un valore di picco: E è già "
                                  "il valore efficace, e così la potenza risulta la metà.");
        // WrongAnswersOf does not come this way for the network's mistakes: it passes
        // NetworkSentence with the actual network to Append.
        case WrongMethod::SourceForEth:
        case WrongMethod::SeriesForParallel:
        case WrongMethod::ShuntForgotten:
        case WrongMethod::OneSource:
            // Named for the network (NetworkSentence); the divider's words.
            return NetworkSentence(thevenin::Network::Divider, method);
        case WrongMethod::OmegaIsF:
            break;
    }
    return POTMAX_TR_NOOP("potmax::Exercises",
                          "Hai usato ω = f, dimenticando 2π: la reattanza di un induttore è "
                          "2π·f·L, quella di un condensatore −1/(2π·f·C).");
}

// The exercise solved with omega = f: every component's reactance and the
// component asked at f / (2 pi), the slipped frequency.
WrongFigures OmegaIsF(const Exercise& x, double slippedFrequency) {
    // The whole exercise is solved again at the slipped frequency, so the mistake runs through RL,
    // XL and P together.
    const OhmCircuit c = CircuitAt(x, slippedFrequency);
    const optimum::Optimum o = optimum::OptimumOf(x.kind, c.generator, c.given);
    // Without an optimum there the figures stay empty, and Append adds nothing.
    if (!o.Exists())
        return {WrongMethod::OmegaIsF, {}, {}, {}};
    return {WrongMethod::OmegaIsF, o.load.RL, o.load.XL, o.power};
}

// Appends the figures of a method as answers of x, each in its answer's
// unit. Where a method happens to give the right value it is still a wrong
// answer there: the draw keeps no such circuit.
void Append(std::vector<WrongAnswer>& out, const Exercise& x, const WrongFigures& w, double f,
            std::string_view sentence) {
    // n is stored as the index into x.answers, so the order of the answers must not change
    // afterwards.
    for (std::size_t n = 0; n < x.answers.size(); ++n) {
        const ExpectedAnswer& a = x.answers[n];
        std::optional<double> value;
        switch (a.quantity) {
            case Quantity::RL:
                value = w.RL;
                break;
            case Quantity::XL:
                value = w.XL;
                // An answer asked as a component needs XL turned into that component, scaled by
                // the answer's exponent. f must be the frequency the mistake works with, which for
                // OmegaIsF is not x.form.frequency.
                if (value && a.component != units::ComponentKind::None)
                    value = ComponentValue(*value, f, a.component, a.exponent);
                break;
            case Quantity::P:
                value = w.P;
                break;
        }
        if (value)
            out.push_back({n, w.method, *value, sentence});
    }
}

void Append(std::vector<WrongAnswer>& out, const Exercise& x, const WrongFigures& w, double f) {
    Append(out, x, w, f, SentenceOf(x.kind, w.method));
}

} // namespace

std::vector<WrongAnswer> WrongAnswersOf(const Exercise& x) {
    std::vector<WrongAnswer> out;
    // With no optimum there is no right load or power for a mistake to depart from, so the list is
    // empty.
    if (!x.optimum.Exists())
        return out;
    const double f = x.form.frequency;
    for (const WrongFigures& w : MethodsOf(x.kind)(x.generator, x.given, x.optimum))
        Append(out, x, w, f);
    if (x.network)
        for (const WrongFigures& w : NetworkMethods(x))
            Append(out, x, w, f, NetworkSentence(x.network->network, w.method));
    const double P = x.optimum.power;
    // P grows with E², so E·√2 doubles it and E/√2 halves it: 50 W becomes 100 W or 25 W. RL and
    // XL do not depend on E and stay out.
    Append(out, x, {WrongMethod::PeakForRms, {}, {}, 2.0 * P}, f);
    Append(out, x, {WrongMethod::RmsForPeak, {}, {}, P / 2.0}, f);
    if (x.form.components) {
        // Makes 2π·slipped equal to f: 50 Hz becomes about 7.96 Hz, and ω comes out as 50 instead
        // of 314.
        const double slipped = f / (2.0 * std::numbers::pi);
        WrongFigures w = OmegaIsF(x, slipped);
        // The conjugate's RL = Re and Pmax hold no reactance: omega leaves them right.
        if (x.kind == Constraint::None)
            w.RL = w.P = std::nullopt;
        // Passes slipped and not f, because the mistake enters again when the component is worked
        // back from XL. With Le = 0.1 H at 50 Hz and a free load, Xe is 5 Ω instead of 31.4 Ω, and
        // the capacitor 1 / (50 · 5) = 4 mF instead of about 101 µF.
        Append(out, x, w, slipped);
    }
    return out;
}

// One wrong value too near its right one is enough to fail; an empty list passes.
bool WrongAnswersClear(const Exercise& x, double tolerance) {
    for (const WrongAnswer& w : x.wrongAnswers)
        if (!FarFromRight(x.answers[w.answer].value, w.value, tolerance))
            return false;
    return true;
}

// The right value is tested first, so an answer accepted as right is not called a mistake even if
// a wrong value lies close by. Null also stands for an index out of range or a value no method
// explains. The pointer leads into x.wrongAnswers, so it holds only while x lives and that list is
// unchanged.
const WrongAnswer* MistakeOf(const Exercise& x, std::size_t answer, double given,
                             double tolerance) {
    if (answer >= x.answers.size() || AnswerRight(x.answers[answer].value, given, tolerance))
        return nullptr;
    const WrongAnswer* nearest = nullptr;
    double nearestMiss = 0.0;
    for (const WrongAnswer& w : x.wrongAnswers) {
        if (w.answer != answer || !AnswerRight(w.value, given, tolerance))
            continue;
        // Relative to the wrong value, or absolute where that is zero and cannot divide. If 102 is
        // given and both 100 and 105 are within tolerance, the misses are 0.020 and 0.029, so 100
        // is chosen.
        const double miss = std::fabs(given - w.value) / (w.value == 0 ? 1.0 : std::fabs(w.value));
        // Strictly less, so of two equal misses the earlier entry stays.
        if (!nearest || miss < nearestMiss) {
            nearest = &w;
            nearestMiss = miss;
        }
    }
    return nearest;
}

// OmegaIsF takes its label from the return after the switch, so a method added without a case
// would be labelled "ω = f" as well.
std::string_view WrongMethodLabel(WrongMethod method) {
    switch (method) {
        case WrongMethod::ConjugateResistance:
            return POTMAX_TR_NOOP("potmax::Exercises", "RL = Re");
        case WrongMethod::ConjugateReactance:
            return POTMAX_TR_NOOP("potmax::Exercises", "XL = −Xe");
        case WrongMethod::FreePower:
            return POTMAX_TR_NOOP("potmax::Exercises", "Pmax del carico libero");
        case WrongMethod::ModulusRe:
            return POTMAX_TR_NOOP("potmax::Exercises", "|ZL| = Re");
        case WrongMethod::ReactanceSign:
            return POTMAX_TR_NOOP("potmax::Exercises", "segno di XL");
        case WrongMethod::PeakForRms:
            return POTMAX_TR_NOOP("potmax::Exercises", "E di picco per efficace");
        case WrongMethod::RmsForPeak:
            return POTMAX_TR_NOOP("potmax::Exercises", "E efficace per picco");
        case WrongMethod::SourceForEth:
            return POTMAX_TR_NOOP("potmax::Exercises", "la sorgente per Eth");
        case WrongMethod::SeriesForParallel:
            return POTMAX_TR_NOOP("potmax::Exercises", "Z1 + Z2 per Z1 ∥ Z2");
        case WrongMethod::ShuntForgotten:
            return POTMAX_TR_NOOP("potmax::Exercises", "Zth senza Z2");
        case WrongMethod::OneSource:
            return POTMAX_TR_NOOP("potmax::Exercises", "una sola sorgente");
        case WrongMethod::OmegaIsF:
            break;
    }
    return POTMAX_TR_NOOP("potmax::Exercises", "ω = f");
}

} // namespace potmax::exercises
