/*
 * Copies a finished grid's inputs and maximum out of the state, adding the best cell's load.
 */
#include "core/GridRun.h"

#include <cmath>

#include "core/GridMapping.h"

namespace potmax {

std::optional<GridRun> DescribeGridRun(const CircuitState& s) {
    GridRun run;
    run.E = s.E;
    run.Re = s.Re;
    run.Xe = s.Xe;
    run.k = s.k;
    run.N = s.N;
    run.Pmax = s.Pmax;
    run.iMax = s.iMax;
    run.jMax = s.jMax;
    const LoadPoint load = OptimumLoadOf(s.k, s.Re, s.Xe, s.N, s.iMax, s.jMax);
    run.RLott = load.RL;
    run.XLott = load.XL;
    // N = 0 divides by zero in both components, so it ends here.
    if (!std::isfinite(run.RLott) || !std::isfinite(run.XLott))
        return std::nullopt;
    return run;
}

} // namespace potmax
