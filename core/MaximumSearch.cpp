#include "MaximumSearch.h"

#include <cmath>

#include "GridKernel.h"

namespace potmax {

void FindMaximumPower(CircuitState& s) {
    const std::size_t side = s.PowerGrid.Side();
    if (side == 0)
        return; // no grid, nothing to search
    const kernel::GridMaximum m =
        kernel::FindGridMaximum(s.PowerGrid.Row(0), side * side, kernel::Variant::Best, 0);
    s.Pmax = m.value;
    s.iMax = static_cast<Integer>(m.index / side);
    s.jMax = static_cast<Integer>(m.index % side);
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
