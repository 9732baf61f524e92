/*
 * Reduces a network to its Thevenin equivalent and records each stage of the working as a phrase
 * with its figures. EquivalentOf drives it: it checks the components, then the frequency, turns
 * each component into an impedance, and hands over to DividerSteps or TwoSourceSteps for Eth and
 * Zth. It then adds magnitude, angle and closing remarks. A failure at any stage returns a fresh
 * result that holds only the refusal and an impedance index. The order matters, because each stage
 * relies on values the earlier ones have accepted.
 */
#include "core/thevenin/Thevenin.h"

#include <cmath>
#include <numbers>

#include "core/TranslatableText.h"
#include "core/thevenin/NetworkParts.h"
#include "core/units/Components.h"

namespace potmax::thevenin {

using namespace parts;

namespace {

double Omega(double f) { return units::AngularFrequency(f); }

// Whether the component's impedance depends on the frequency.
bool NeedsFrequency(const Component& c) { return c.rlc && (c.L != 0.0 || c.C); }

// Only the R, L, C form is judged; a negative R given as R + jX passes. C is optional, so an
// absent capacitor is accepted while a zero one is refused.
Refusal ComponentRefusal(const Component& c) {
    if (!c.rlc)
        return Refusal::None;
    if (c.R < 0.0 || c.L < 0.0 || (c.C && *c.C < 0.0))
        return Refusal::NegativeComponent;
    if (c.C && *c.C == 0.0)
        return Refusal::ZeroCapacitance;
    return Refusal::None;
}

// The line that turns the component into its impedance, when it was given
// as R, L, C.
Phrase ComponentStep(int index, const Component& c, double omega, const ComplexValue& z) {
    // The index counts from 1 and fills every %1, so one figure numbers Z, R, L and C alike. With
    // a capacitor %3 is also used twice, for both terms in ω.
    const Figure n = Number(index);
    if (c.C)
        return {POTMAX_TR_NOOP("potmax::Thevenin",
                               "Z%1 = R%1 + j(ω·L%1 − 1/(ω·C%1)) = %2 + j(%3 · %4 − 1/(%3 · %5)) "
                               "= %6."),
                {n, Number(c.R), Number(omega), Number(c.L), Number(*c.C), Impedance(z)}};
    return {POTMAX_TR_NOOP("potmax::Thevenin", "Z%1 = R%1 + jω·L%1 = %2 + j%3 · %4 = %5."),
            {n, Number(c.R), Number(omega), Number(c.L), Impedance(z)}};
}

// Starts from an empty Equivalent, so steps and values worked out before the failure do not reach
// the caller.
Equivalent Refused(Refusal refusal, int refused = 0) {
    Equivalent e;
    e.refusal = refusal;
    e.refused = refused;
    return e;
}

} // namespace

namespace parts {

// hypot avoids squaring the parts directly, so 1e200 does not overflow on the way. The result
// itself can still be infinite when both parts are near the limit.
double MagnitudeOf(const ComplexValue& z) { return std::hypot(z.real, z.imag); }

double DegreesOf(const ComplexValue& z) {
    const double a = std::atan2(z.imag, z.real) * (180.0 / std::numbers::pi);
    // atan2 gives -180° for a negative real part with an imaginary part of -0.0. Folding it to 180
    // keeps one angle for that direction.
    return a == -180.0 ? 180.0 : a;
}

ComplexValue FromPolar(double m, double degrees) {
    // Dropping whole turns first keeps quarter between -4 and 4, so the cast to int below cannot
    // overflow however large the angle is.
    const double turn = std::fmod(degrees, 360.0);
    const double quarter = turn / 90.0;
    if (quarter == std::floor(quarter)) {
        // Quarter turns are answered exactly, since the sine of a rounded pi is not quite 0 and
        // would leave a stray imaginary part. For -90°, quarter is -1, the remainder -1 becomes 3,
        // and the result is -jm; 450° reduces to 1 and gives jm.
        switch ((static_cast<int>(quarter) % 4 + 4) % 4) {
            case 0:
                return {m, 0.0};
            case 1:
                return {0.0, m};
            case 2:
                return {-m, 0.0};
            default:
                return {0.0, -m};
        }
    }
    const double radians = degrees * (std::numbers::pi / 180.0);
    return {m * std::cos(radians), m * std::sin(radians)};
}

} // namespace parts

int ImpedanceCount(Network network) { return network == Network::DividerSeries ? 3 : 2; }

// f is ignored for the R + jX form. With a capacitor, f and C must be above zero or the division
// has no finite result; EquivalentOf checks both first. At 50 Hz, L = 0.1 H and C = 100 µF give
// 31.416 - 31.831, about -0.415 Ω.
ComplexValue ImpedanceOf(const Component& c, double f) {
    if (!c.rlc)
        return {c.R, c.X};
    const double omega = Omega(f);
    if (c.C)
        return {c.R, (omega * c.L) - (1.0 / (omega * *c.C))};
    return {c.R, omega * c.L};
}

// Only NegativeComponent and ZeroCapacitance contain a %1 to be filled with the impedance's name.
// None yields an empty text.
std::string_view RefusalText(Refusal refusal) {
    switch (refusal) {
        case Refusal::NoFrequency:
            return POTMAX_TR_NOOP("potmax::Thevenin",
                                  "La frequenza f deve essere maggiore di 0 Hz: senza di essa "
                                  "induttanze e condensatori non hanno un'impedenza.");
        case Refusal::NegativeComponent:
            return POTMAX_TR_NOOP("potmax::Thevenin", "%1: R, L e C non possono essere negativi.");
        case Refusal::ZeroCapacitance:
            return POTMAX_TR_NOOP("potmax::Thevenin",
                                  "%1: C = 0 è un ramo aperto, non un condensatore. Lascia vuota "
                                  "la casella C se nel ramo non c'è un condensatore.");
        case Refusal::LoopShorted:
            return POTMAX_TR_NOOP("potmax::Thevenin",
                                  "Z1 + Z2 = 0: la maglia di Z1 e Z2 ha impedenza nulla (una "
                                  "risonanza serie), la sua corrente non è definita e non c'è un "
                                  "equivalente di Thevenin.");
        case Refusal::SourceShorted:
            return POTMAX_TR_NOOP("potmax::Thevenin",
                                  "Z2 = 0 cortocircuita la sorgente: la tensione a vuoto Eth è 0 "
                                  "e al carico non arriva potenza.");
        case Refusal::IdealSources:
            return POTMAX_TR_NOOP("potmax::Thevenin",
                                  "Z1 = Z2 = 0: due generatori ideali in parallelo impongono due "
                                  "tensioni allo stesso nodo; il circuito non ha soluzione.");
        case Refusal::TooLarge:
            return POTMAX_TR_NOOP("potmax::Thevenin",
                                  "Con questi valori le grandezze della rete escono "
                                  "dall'intervallo dei numeri che il programma sa calcolare.");
        case Refusal::None:
            break;
    }
    return {};
}

Equivalent EquivalentOf(const NetworkInput& in) {
    // Limits both loops to the impedances this network uses, so a Z3 left over in the input has no
    // effect on a network without one.
    const int count = ImpedanceCount(in.network);
    bool frequency = false;
    for (int n = 0; n < count; ++n) {
        if (const Refusal r = ComponentRefusal(in.Z[n]); r != Refusal::None)
            return Refused(r, n);
        frequency = frequency || NeedsFrequency(in.Z[n]);
    }
    // Written as a negated test so that NaN is refused along with zero, negative and infinite
    // values. It applies only if some component has L or C, so resistances alone are accepted at f
    // = 0.
    if (frequency && !(in.f > 0.0 && std::isfinite(in.f)))
        return Refused(Refusal::NoFrequency);

    Equivalent e;
    const double omega = Omega(in.f);
    if (frequency)
        e.steps.push_back({POTMAX_TR_NOOP("potmax::Thevenin", "ω = 2π·f = 2π · %1 = %2 rad/s."),
                           {Number(in.f), Number(omega)}});
    for (int n = 0; n < count; ++n) {
        e.Z[n] = ImpedanceOf(in.Z[n], in.f);
        // A tiny capacitance can pass the earlier checks and still give an infinite reactance:
        // 1e-320 F at 50 Hz does.
        if (!Finite(e.Z[n]))
            return Refused(Refusal::TooLarge, n);
        if (NeedsFrequency(in.Z[n]))
            e.steps.push_back(ComponentStep(n + 1, in.Z[n], omega, e.Z[n]));
    }
    if (in.network == Network::TwoSources)
        TwoSourceSteps(in, e);
    else
        DividerSteps(in, e);
    // The network's steps may have stopped halfway, so the refusal and its index are copied into a
    // fresh result.
    if (!e.Exists())
        return Refused(e.refusal, e.refused);

    e.EthMagnitude = MagnitudeOf(e.Eth);
    e.EthDegrees = DegreesOf(e.Eth);
    // The magnitude needs its own test: two parts of 1.5e308 are finite, but their hypotenuse is
    // not.
    if (!Finite(e.Eth) || !Finite(e.Zth) || !std::isfinite(e.EthMagnitude))
        return Refused(Refusal::TooLarge);
    e.steps.push_back({POTMAX_TR_NOOP("potmax::Thevenin",
                                      "Il generatore equivalente: E = |Eth| = %1 V, Re = Re(Zth) = "
                                      "%2 Ω, Xe = Im(Zth) = %3 Ω."),
                       {Number(e.EthMagnitude), Number(e.Zth.real), Number(e.Zth.imag)}});
    // Neither remark is a refusal: the equivalent still exists. Two reactances of j10 give Zth =
    // j5 and so Re = 0, while Z1 = -5 and Z2 = 20 give -100 / 15, a negative Re.
    if (e.Zth.real == 0.0)
        e.steps.push_back({POTMAX_TR_NOOP("potmax::Thevenin",
                                          "Con Re = 0 la potenza sul carico non ha un massimo "
                                          "finito: il generatore equivalente è ideale."),
                           {}});
    else if (e.Zth.real < 0.0)
        e.steps.push_back({POTMAX_TR_NOOP("potmax::Thevenin",
                                          "Con Re < 0 il generatore equivalente non è passivo: la "
                                          "potenza sul carico non ha un massimo finito."),
                           {}});
    return e;
}

// The angle of Eth is dropped. Check Exists() first, as a refused result has a magnitude of 0 and
// looks like a dead source.
Generator GeneratorOf(const Equivalent& e) { return {e.EthMagnitude, e.Zth.real, e.Zth.imag}; }

} // namespace potmax::thevenin
