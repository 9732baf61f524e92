/*
 * Finds the maximum of a row-major grid in one plain pass and splits its flat index into row and
 * column.
 */
#include "tests/oracle/LiteralScan.h"

namespace potmax::oracle {

ScanResult LiteralScan(const double* cells, std::size_t count) {
    // Reads cells[0] whatever count says, so at least one cell is required.
    ScanResult m{cells[0], 0};
    for (std::size_t k = 0; k < count; ++k) {
        // On a tie the later cell wins: 3, 5, 5 gives index 2.
        if (cells[k] >= m.value) {
            m.value = cells[k];
            m.index = k;
        }
    }
    return m;
}

void LiteralMaximumSearch(CircuitState& s, const std::vector<double>& cells) {
    const std::size_t side = static_cast<std::size_t>(s.N) + 1;
    const ScanResult m = LiteralScan(cells.data(), cells.size());
    s.Pmax = m.value;
    // With N = 2 a row has 3 cells, so index 5 is row 1, column 2.
    s.iMax = static_cast<Integer>(m.index / side);
    s.jMax = static_cast<Integer>(m.index % side);
}

} // namespace potmax::oracle
