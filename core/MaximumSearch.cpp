#include "core/MaximumSearch.h"

#include <cmath>

#include "core/CircuitRecord.h"
#include "core/GridMapping.h"

namespace potmax {

void FindMaximumPower(CircuitState& s) {
    // The fill searched the grid as it went through it.
    const std::optional<GridDescription::Maximum> m = s.PowerGrid.RecordedMaximum();
    if (!m)
        return; // no grid, nothing to search
    const std::size_t side = s.PowerGrid.Side();
    s.Pmax = m->value;
    s.iMax = static_cast<Integer>(m->i);
    s.jMax = static_cast<Integer>(m->j);
    s.i = static_cast<Integer>(side);
    s.j = static_cast<Integer>(side);
}

ComputeStatus ComputeOptimumLoad(CircuitState& s) {
    const Load load = OptimumLoadOf(GeneratorOf(s), GridSpecOf(s), s.iMax, s.jMax);
    if (!std::isfinite(load.RL) || !std::isfinite(load.XL))
        return ComputeStatus::NotFinite;
    s.RLott = load.RL;
    s.XLott = load.XL;
    return ComputeStatus::Ok;
}

} // namespace potmax
