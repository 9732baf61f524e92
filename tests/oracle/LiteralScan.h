#pragma once

#include <cstddef>

#include "core/CircuitState.h"
#include "core/kernel/GridKernel.h"

namespace potmax::oracle {

// The maximum search as it is written: from cell 0, one cell at a time,
// keeping the last cell >= the running maximum, over cells[0, count).
kernel::GridMaximum LiteralScan(const double* cells, std::size_t count);

// The same over PowerGrid, into Pmax, iMax and jMax.
void LiteralMaximumSearch(CircuitState& s);

} // namespace potmax::oracle
