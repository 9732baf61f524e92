/*
 * Copies the record's last grid result into a self-contained GridRun, which can later be matched
 * against a circuit.
 */
#include "core/GridRun.h"

#include <cmath>

#include "core/CircuitRecord.h"
#include "core/GridMapping.h"

namespace potmax {

std::optional<GridRun> DescribeGridRun(const CircuitState& s) {
    GridRun run;
    run.generator = GeneratorOf(s);
    run.grid = GridSpecOf(s);
    run.Pmax = s.Pmax;
    run.iMax = s.iMax;
    run.jMax = s.jMax;
    // An N of 0 divides by zero here; the check below catches the resulting infinity or NaN.
    run.optimum = OptimumLoadOf(run.generator, run.grid, s.iMax, s.jMax);
    if (!std::isfinite(run.optimum.RL) || !std::isfinite(run.optimum.XL))
        return std::nullopt;
    return run;
}

bool GridOfCircuit(const GridRun& run, const Circuit& c) {
    return run.generator == c.generator && run.grid.k == c.grid.k;
}

} // namespace potmax
