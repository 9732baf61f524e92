#pragma once

#include "core/CircuitState.h"
#include "core/ComputeStatus.h"

namespace potmax {

// The largest cell of PowerGrid into Pmax, iMax and jMax. Ties go to the last
// cell in scan order (highest i, then highest j). Needs a grid just filled
// for N; ComputePowerGrid found it on its way.
void FindMaximumPower(CircuitState& s);

// RLott = ((k * Re) * iMax) / N and XLott = ((jMax - N / 2) * (k * Xe)) / (N / 2).
// Both are left as they were when either would not be finite.
[[nodiscard]] ComputeStatus ComputeOptimumLoad(CircuitState& s);

} // namespace potmax
