/*
 * Gathers the figures for one circuit, one entered load and, if there is one, a grid run.
 * ComputeMapFigures draws on the other functions here: LoadPowerOutcome runs the load-power
 * sequence, TheoryOf names the case of the optimum and TheoreticalMaximum gives its value.
 * Quotients pass through Finite, which turns an infinity or NaN into an empty optional.
 */
#include "core/map/MapFigures.h"

#include <cmath>

#include "core/CircuitState.h"
#include "core/LoadPower.h"

namespace potmax::map {

namespace {

std::optional<double> Finite(double v) {
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

} // namespace

Theory TheoryOf(const MapCircuit& c) {
    if (c.Re < 0.0)
        return Theory::NotPassive;
    // Written as a negation so that a NaN Re ends here too.
    if (!(c.Re > 0.0))
        return Theory::NoMaximum;
    return std::isfinite((c.E * c.E) / (4.0 * c.Re)) ? Theory::Defined : Theory::TooLarge;
}

// Has a value exactly when TheoryOf gives Defined, as both test the same quotient.
std::optional<double> TheoreticalMaximum(const MapCircuit& c) {
    if (!(c.Re > 0.0))
        return std::nullopt;
    return Finite((c.E * c.E) / (4.0 * c.Re));
}

LoadOutcome LoadPowerOutcome(const MapCircuit& c, double RL, double XL, double& p) {
    // A scratch record: the windows' own record stays as the commands left it.
    CircuitState s;
    s.E = c.E;
    s.Re = c.Re;
    s.Xe = c.Xe;
    switch (RunLoadPowerSequence(s, RL, XL, p)) {
        case ComputeStatus::Ok:
            return LoadOutcome::Ok;
        case ComputeStatus::ZeroImpedance:
            // The sum of squares is zero also when both parts are merely tiny.
            return RL + c.Re == 0.0 && XL + c.Xe == 0.0 ? LoadOutcome::ZeroImpedance
                                                        : LoadOutcome::TooSmall;
        default:
            return LoadOutcome::TooLarge;
    }
}

std::optional<double> LoadPower(const MapCircuit& c, double RL, double XL) {
    double p = 0.0;
    if (LoadPowerOutcome(c, RL, XL, p) != LoadOutcome::Ok)
        return std::nullopt;
    return p;
}

MapFigures ComputeMapFigures(const MapCircuit& c, double RL, double XL,
                             const std::optional<GridRun>& run) {
    MapFigures f;
    f.RL = RL;
    f.XL = XL;
    double p = 0.0;
    f.load = LoadPowerOutcome(c, RL, XL, p);
    if (f.load == LoadOutcome::Ok)
        f.loadPower = p;
    f.theory = TheoryOf(c);
    // Re = 0 passes; with RL = 0 as well the quotient is 0 / 0, and Finite leaves the efficiency
    // empty.
    if (!(c.Re < 0.0))
        f.efficiency = Finite(RL / (c.Re + RL));
    if (const auto pmax = TheoreticalMaximum(c)) {
        f.theoryDefined = true;
        f.rlOptimum = c.Re;
        f.xlOptimum = -c.Xe;
        f.pmaxTheory = *pmax;
        // With E = 0 the maximum is 0, and a power of 0 over it leaves the share empty.
        if (f.loadPower)
            f.loadPercent = Finite(*f.loadPower / *pmax * 100.0);
    }
    // Against the maximum of the circuit the grid was computed for.
    if (run)
        if (const auto pmaxRun = TheoreticalMaximum({run->E, run->Re, run->Xe})) {
            f.gridTheory = pmaxRun;
            // For E = 100 and Re = 50 the maximum is 50, so a Pmax of 48 gives -4.
            f.gridDifferencePercent = Finite((run->Pmax - *pmaxRun) / *pmaxRun * 100.0);
        }
    return f;
}

} // namespace potmax::map
