#include "core/MaximumSearch.h"

#include <cmath>

#include "core/GridMapping.h"
#include "core/kernel/GridKernel.h"

namespace potmax {

void FindMaximumPower(CircuitState& s) {
    const GridArray& grid = s.PowerGrid; // reads only: the recorded maximum stays
    const std::size_t side = grid.Side();
    if (side == 0)
        return; // no grid, nothing to search
    if (const std::optional<GridArray::Maximum> m = grid.RecordedMaximum()) {
        s.Pmax = m->value;
        s.iMax = static_cast<Integer>(m->i);
        s.jMax = static_cast<Integer>(m->j);
    } else {
        const kernel::GridMaximum found =
            kernel::FindGridMaximum(grid.Row(0), side * side, kernel::Variant::Best, 0);
        s.Pmax = found.value;
        s.iMax = static_cast<Integer>(found.index / side);
        s.jMax = static_cast<Integer>(found.index % side);
    }
    s.i = static_cast<Integer>(side);
    s.j = static_cast<Integer>(side);
}

ComputeStatus ComputeOptimumLoad(CircuitState& s) {
    const LoadPoint load = OptimumLoadOf(s.k, s.Re, s.Xe, s.N, s.iMax, s.jMax);
    if (!std::isfinite(load.RL) || !std::isfinite(load.XL))
        return ComputeStatus::NotFinite;
    s.RLott = load.RL;
    s.XLott = load.XL;
    return ComputeStatus::Ok;
}

} // namespace potmax
