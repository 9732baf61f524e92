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

std::optional<double> TheoreticalMaximum(const MapCircuit& c) {
    if (!(c.Re > 0.0))
        return std::nullopt;
    return Finite((c.E * c.E) / (4.0 * c.Re));
}

std::optional<double> LoadPower(const MapCircuit& c, double RL, double XL) {
    // A scratch record: the windows' own record stays as the commands left it.
    CircuitState s;
    s.E = c.E;
    s.Re = c.Re;
    s.Xe = c.Xe;
    double p = 0.0;
    if (RunLoadPowerSequence(s, RL, XL, p) != ComputeStatus::Ok)
        return std::nullopt;
    return p;
}

MapFigures ComputeMapFigures(const MapCircuit& c, double RL, double XL,
                             const std::optional<GridRun>& run) {
    MapFigures f;
    f.RL = RL;
    f.XL = XL;
    f.loadPower = LoadPower(c, RL, XL);
    f.efficiency = Finite(RL / (c.Re + RL));
    if (const auto pmax = TheoreticalMaximum(c)) {
        f.theoryDefined = true;
        f.rlOptimum = c.Re;
        f.xlOptimum = -c.Xe;
        f.pmaxTheory = *pmax;
        if (f.loadPower)
            f.loadPercent = Finite(*f.loadPower / *pmax * 100.0);
    }
    // Against the maximum of the circuit the grid was computed for.
    if (run)
        if (const auto pmaxRun = TheoreticalMaximum({run->E, run->Re, run->Xe}))
            f.gridDifferencePercent = Finite((run->Pmax - *pmaxRun) / *pmaxRun * 100.0);
    return f;
}

} // namespace potmax::map
