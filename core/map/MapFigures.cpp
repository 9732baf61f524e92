/*
 * Gathers the numbers reported for a circuit: the theoretical optimum, the power and efficiency of
 * the entered load, and how the last grid compares. Figures that do not exist or overflow stay
 * empty instead of carrying an infinity or NaN.
 */
#include "core/map/MapFigures.h"

#include <cmath>

#include "core/LoadPower.h"
#include "core/optimum/Optimum.h"

namespace potmax::map {

namespace {

std::optional<double> Finite(double v) {
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

} // namespace

Theory TheoryOf(const Generator& g) {
    if (g.Re < 0.0)
        return Theory::NotPassive;
    // Negative Re has returned already, so this catches zero, and NaN as well.
    if (!(g.Re > 0.0))
        return Theory::NoMaximum;
    return optimum::TheoreticalMaximum(g) ? Theory::Defined : Theory::TooLarge;
}

// E can be finite and its square not, as with 1e200.
bool PowersFinite(const Generator& g) { return std::isfinite(g.E * g.E); }

// Writes p only on Ok; on another outcome the caller's value is left alone. A status without a
// case of its own counts as TooLarge.
LoadOutcome LoadPowerOutcome(const Generator& g, const Load& load, double& p) {
    const LoadPowerResult r = LoadPowerOf(g, load);
    switch (r.status) {
        case ComputeStatus::Ok:
            p = r.P();
            return LoadOutcome::Ok;
        case ComputeStatus::ZeroImpedance:
            return LoadOutcome::ZeroImpedance;
        case ComputeStatus::TooSmall:
            return LoadOutcome::TooSmall;
        default:
            return LoadOutcome::TooLarge;
    }
}

std::optional<double> LoadPower(const Generator& g, const Load& load) {
    double p = 0.0;
    if (LoadPowerOutcome(g, load, p) != LoadOutcome::Ok)
        return std::nullopt;
    return p;
}

MapFigures ComputeMapFigures(const Circuit& c, const std::optional<GridRun>& run) {
    const Generator& g = c.generator;
    MapFigures f;
    f.RL = c.load.RL;
    f.XL = c.load.XL;
    double p = 0.0;
    f.load = LoadPowerOutcome(g, c.load, p);
    if (f.load == LoadOutcome::Ok)
        f.loadPower = p;
    f.theory = TheoryOf(g);
    // Zero Re passes here although it has no theoretical maximum, so efficiency can be present
    // without loadPercent.
    if (!(g.Re < 0.0))
        f.efficiency = Finite(optimum::EfficiencyRatio(g.Re, c.load.RL));
    if (const auto pmax = optimum::TheoreticalMaximum(g)) {
        f.theoryDefined = true;
        f.rlOptimum = g.Re;
        f.xlOptimum = -g.Xe;
        f.pmaxTheory = *pmax;
        if (f.loadPower)
            f.loadPercent = Finite(*f.loadPower / *pmax * 100.0);
    }
    // Against the maximum of the circuit the grid was computed for.
    if (run)
        if (const auto pmaxRun = optimum::TheoreticalMaximum(run->generator)) {
            f.gridTheory = pmaxRun;
            // Signed: a grid maximum of 99 against a theoretical 100 gives -1.
            f.gridDifferencePercent = Finite((run->Pmax - *pmaxRun) / *pmaxRun * 100.0);
        }
    return f;
}

} // namespace potmax::map
