#pragma once

#include <cstddef>
#include <vector>

#include "core/CircuitState.h"

namespace potmax::oracle {

struct ScanResult {
    double value = 0.0;
    std::size_t index = 0; // row-major: i * side + j
};

// The maximum search as it is written: from cell 0, one cell at a time,
// keeping the last cell >= the running maximum, over cells[0, count).
ScanResult LiteralScan(const double* cells, std::size_t count);

// The same over the cells of a grid of s.N samples, into Pmax, iMax and jMax.
void LiteralMaximumSearch(CircuitState& s, const std::vector<double>& cells);

} // namespace potmax::oracle
