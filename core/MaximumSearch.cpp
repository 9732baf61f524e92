#include "core/MaximumSearch.h"

#include <cmath>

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
    const double n = s.N;
    const double rl = ((s.k * s.Re) * s.iMax) / n;
    const double xl = ((s.jMax - n / 2) * (s.k * s.Xe)) / (n / 2);
    if (!std::isfinite(rl) || !std::isfinite(xl))
        return ComputeStatus::NotFinite;
    s.RLott = rl;
    s.XLott = xl;
    return ComputeStatus::Ok;
}

} // namespace potmax
