#include "tests/oracle/LiteralScan.h"

namespace potmax::oracle {

kernel::GridMaximum LiteralScan(const double* cells, std::size_t count) {
    kernel::GridMaximum m{cells[0], 0};
    for (std::size_t k = 0; k < count; ++k) {
        if (cells[k] >= m.value) {
            m.value = cells[k];
            m.index = k;
        }
    }
    return m;
}

void LiteralMaximumSearch(CircuitState& s) {
    const GridArray& grid = s.PowerGrid;
    const std::size_t side = grid.Side();
    const kernel::GridMaximum m = LiteralScan(grid.Row(0), side * side);
    s.Pmax = m.value;
    s.iMax = static_cast<Integer>(m.index / side);
    s.jMax = static_cast<Integer>(m.index % side);
}

} // namespace potmax::oracle
