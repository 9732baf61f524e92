#pragma once

#include "core/CircuitState.h"
#include "core/ComputeStatus.h"

namespace potmax {

// The grid of ComputePowerGrid through the record, cell by cell, with the
// counters i and j of the record and the load-power sequence itself: slow,
// kept as the yardstick of the fast fill in tests and benchmarks.
[[nodiscard]] ComputeStatus ComputePowerGridReference(CircuitState& s);

} // namespace potmax
