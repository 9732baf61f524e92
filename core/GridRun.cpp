#include "core/GridRun.h"

#include <cmath>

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
    const double n = s.N;
    run.RLott = ((s.k * s.Re) * s.iMax) / n;
    run.XLott = ((s.jMax - n / 2) * (s.k * s.Xe)) / (n / 2);
    if (!std::isfinite(run.RLott) || !std::isfinite(run.XLott))
        return std::nullopt;
    return run;
}

} // namespace potmax
