// The three networks' own steps: the divider (with or without Z3 after the
// shunt) and the two sources in parallel, by Millman's sum.
#include "core/TranslatableText.h"
#include "core/thevenin/NetworkParts.h"

namespace potmax::thevenin::parts {

namespace {

// Z1 + Z2 and whether it can divide: an exact zero is the loop's resonance,
// a sum whose squares vanish or overflow is beyond the numbers.
bool LoopSum(Equivalent& e, ComplexValue& sum) {
    // The zero test comes before the range test so that reactances that cancel exactly, such as
    // j20 and -j20, are reported as LoopShorted and not as TooLarge.
    sum = Plus(e.Z[0], e.Z[1]);
    if (IsZero(sum)) {
        e.refusal = Refusal::LoopShorted;
        return false;
    }
    // A sum can be finite and not zero and still fail here: 1e-200 squares to 0 and 1e200 squares
    // to infinity.
    const double divisor = DivisorOf(sum.real, sum.imag);
    if (divisor == 0.0 || !std::isfinite(divisor)) {
        e.refusal = Refusal::TooLarge;
        return false;
    }
    return true;
}

// Z1 Z2 / (Z1 + Z2), the parallel of the two.
ComplexValue Parallel(const Equivalent& e, const ComplexValue& sum) {
    // Divides by a sum that LoopSum has already accepted, so call that first. The product can
    // still overflow; EquivalentOf tests Zth for that at its end.
    return Over(Times(e.Z[0], e.Z[1]), sum);
}

} // namespace

// Expects e.Z to be filled in already and leaves Eth, Zth and the steps in e, or only a refusal
// that the caller must check. With E0 = 100, Z1 = 20 and Z2 = j20 the sum is 20 + j20, Eth = j2000
// / (20 + j20) = 50 + j50 and the parallel is j400 / (20 + j20) = 10 + j10.
void DividerSteps(const NetworkInput& in, Equivalent& e) {
    // Tested before the sum, so Z1 = Z2 = 0 is refused here as a shorted source and not as a
    // shorted loop. The index 1 stands for Z2.
    if (IsZero(e.Z[1])) {
        e.refusal = Refusal::SourceShorted;
        e.refused = 1;
        return;
    }
    ComplexValue sum;
    if (!LoopSum(e, sum))
        return;
    // Z3 changes the wording and Zth but not Eth, because no current flows in it with the
    // terminals open.
    const bool third = in.network == Network::DividerSeries;
    e.steps.push_back({POTMAX_TR_NOOP("potmax::Thevenin",
                                      "A morsetti aperti Z1 e Z2 sono in serie: Z1 + Z2 = %1 + %2 "
                                      "= %3."),
                       {Factor(e.Z[0]), Factor(e.Z[1]), Impedance(sum)}});
    if (third)
        e.steps.push_back(
            {POTMAX_TR_NOOP("potmax::Thevenin", "In Z3 a vuoto non passa corrente: su Z3 non cade "
                                                "tensione, e Eth è la tensione su Z2."),
             {}});
    e.Eth = Over(Times({in.E1, 0.0}, e.Z[1]), sum);
    e.steps.push_back({POTMAX_TR_NOOP("potmax::Thevenin",
                                      "Eth è la tensione su Z2, il partitore: Eth = E0 · Z2 / (Z1 "
                                      "+ Z2) = %1 · %2 / %3 = %4 = %5."),
                       {Number(in.E1), Factor(e.Z[1]), Factor(sum), Voltage(e.Eth),
                        Polar(MagnitudeOf(e.Eth), DegreesOf(e.Eth))}});
    // Kept apart from e.Zth because the longer network shows this value in a step of its own
    // before adding Z3.
    const ComplexValue parallel = Parallel(e, sum);
    if (!third) {
        e.Zth = parallel;
        e.steps.push_back({POTMAX_TR_NOOP("potmax::Thevenin",
                                          "Zth si vede dai morsetti con E0 spenta (un "
                                          "cortocircuito): Zth = Z1 ∥ Z2 = Z1 · Z2 / (Z1 + Z2) = "
                                          "%1 · %2 / %3 = %4."),
                           {Factor(e.Z[0]), Factor(e.Z[1]), Factor(sum), Impedance(e.Zth)}});
        return;
    }
    // With a parallel of 10 + j10 and Z3 = 5, Zth becomes 15 + j10.
    e.Zth = Plus(parallel, e.Z[2]);
    e.steps.push_back({POTMAX_TR_NOOP("potmax::Thevenin",
                                      "Con E0 spenta (un cortocircuito) Z1 e Z2 sono in parallelo: "
                                      "Z1 ∥ Z2 = Z1 · Z2 / (Z1 + Z2) = %1 · %2 / %3 = %4."),
                       {Factor(e.Z[0]), Factor(e.Z[1]), Factor(sum), Impedance(parallel)}});
    e.steps.push_back({POTMAX_TR_NOOP("potmax::Thevenin",
                                      "Dai morsetti Z3 è in serie al parallelo: Zth = Z1 ∥ Z2 + Z3 "
                                      "= %1 + %2 = %3."),
                       {Factor(parallel), Factor(e.Z[2]), Impedance(e.Zth)}});
}

// One ideal source is accepted: with Z1 = 0 and Z2 = 10, Eth comes out as E1 and Zth as 0. Only
// two zero impedances, or a sum that LoopSum rejects, stop the solution.
void TwoSourceSteps(const NetworkInput& in, Equivalent& e) {
    // Must precede LoopSum, which would see 0 + 0 and report a resonance instead.
    if (IsZero(e.Z[0]) && IsZero(e.Z[1])) {
        e.refusal = Refusal::IdealSources;
        return;
    }
    ComplexValue sum;
    if (!LoopSum(e, sum))
        return;
    const ComplexValue E1{in.E1, 0.0};
    const ComplexValue E2 = FromPolar(in.E2, in.E2Degrees);
    e.steps.push_back({POTMAX_TR_NOOP("potmax::Thevenin",
                                      "A morsetti aperti E1, Z1, Z2 ed E2 formano una sola maglia: "
                                      "Z1 + Z2 = %1 + %2 = %3."),
                       {Factor(e.Z[0]), Factor(e.Z[1]), Impedance(sum)}});
    e.steps.push_back({POTMAX_TR_NOOP("potmax::Thevenin", "E1 è il riferimento, E2 = %1 = %2."),
                       {Polar(in.E2, in.E2Degrees), Voltage(E2)}});
    // Millman's fraction multiplied through by Z1 · Z2, so each source meets the other's impedance
    // and a single zero impedance is never a divisor. E1 = 100, E2 = 50 at 0°, Z1 = 10 and Z2 = 30
    // give (3000 + 500) / 40 = 87.5 V.
    e.Eth = Over(Plus(Times(E1, e.Z[1]), Times(E2, e.Z[0])), sum);
    e.steps.push_back({POTMAX_TR_NOOP("potmax::Thevenin",
                                      "Eth dal teorema di Millman: Eth = (E1 · Z2 + E2 · Z1) / (Z1 "
                                      "+ Z2) = (%1 · %2 + %3 · %4) / %5 = %6 = %7."),
                       {Number(in.E1), Factor(e.Z[1]), Factor(E2), Factor(e.Z[0]), Factor(sum),
                        Voltage(e.Eth), Polar(MagnitudeOf(e.Eth), DegreesOf(e.Eth))}});
    e.Zth = Parallel(e, sum);
    e.steps.push_back({POTMAX_TR_NOOP("potmax::Thevenin",
                                      "Con le sorgenti spente (due cortocircuiti) Z1 e Z2 sono in "
                                      "parallelo: Zth = Z1 · Z2 / (Z1 + Z2) = %1 · %2 / %3 = %4."),
                       {Factor(e.Z[0]), Factor(e.Z[1]), Factor(sum), Impedance(e.Zth)}});
}

} // namespace potmax::thevenin::parts
