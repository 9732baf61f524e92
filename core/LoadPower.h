#pragma once

#include "core/CircuitState.h"
#include "core/ComputeStatus.h"

namespace potmax {

// The load-power sequence for the load RLx + jXLx through the record's scratch
// slots: IL = E / ((RLx + Re) + j(XLx + Xe)), VL = (RLx + jXLx) IL, and the
// real part of VL conj(IL) into target. IL and VL are written as the sequence
// goes; target only when every step gave a finite number.
[[nodiscard]] ComputeStatus RunLoadPowerSequence(CircuitState& s, double RLx, double XLx,
                                                 double& target);

// Power on the entered load (RL, XL) into P.
[[nodiscard]] ComputeStatus ComputeLoadPower(CircuitState& s);

// Power on the load under the cursor (RLPoint, XLPoint) into PL.
[[nodiscard]] ComputeStatus ComputePowerAtPoint(CircuitState& s);

} // namespace potmax
