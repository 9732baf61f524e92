#pragma once

#include "core/CircuitState.h"
#include "core/ComputeStatus.h"
#include "core/FillControl.h"

namespace potmax {

// Largest N for which the grid side N + 1 still fits the 16-bit Integer.
inline constexpr Integer kMaxSampleCount = 32766;

// Makes PowerGrid the grid of (N + 1) x (N + 1) cells whose cell (i, j) is the
// power on RL(i) + jXL(j), where
//   RL(i) = ((k * Re) / N) * i,   XL(j) = ((k * Xe) / (N / 2)) * (j - N / 2),
// and goes through every cell once for the grid's maximum, storing none.
// Every cell has the bits of the load-power sequence; on return IL, VL and the
// scratch slots hold the values of cell (N, N).
// N outside 1..kMaxSampleCount is refused before any grid is formed; a cell of
// zero total impedance or any non-finite step is reported after the pass.
[[nodiscard]] ComputeStatus ComputePowerGrid(CircuitState& s);
// The same, followed and stoppable from another thread through control
// (see FillControl); the cells are the same bits.
[[nodiscard]] ComputeStatus ComputePowerGrid(CircuitState& s, FillControl& control);

} // namespace potmax
