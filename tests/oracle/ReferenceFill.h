#pragma once

#include <vector>

#include "core/CircuitState.h"
#include "core/ComputeStatus.h"

namespace potmax {

// The grid of ComputePowerGrid through the record, cell by cell, with the
// counters i and j of the record and the load-power sequence itself, into
// cells (row-major, (N + 1)^2 of them): slow, kept as the yardstick of the
// fast pass in tests and benchmarks. PowerGrid is left alone.
[[nodiscard]] ComputeStatus ComputePowerGridReference(CircuitState& s, std::vector<double>& cells);
// The same where only the record matters.
[[nodiscard]] ComputeStatus ComputePowerGridReference(CircuitState& s);

// Every cell of grid, row-major.
std::vector<double> AllCells(const GridDescription& grid);

} // namespace potmax
