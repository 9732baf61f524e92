#pragma once

#include "core/Circuit.h"
#include "core/CircuitState.h"
#include "core/ComplexValue.h"
#include "core/ComputeStatus.h"

namespace potmax {

// The load-power sequence on one load, in its written order:
//   IL = E / ((RL + Re) + j(XL + Xe))     by ComplexDivide
//   VL = (RL + jXL) IL                    by ComplexMultiply
//   S  = VL conj(IL) = P + jQ             by ComplexMultiply
//
//   LoadPowerOf({100, 50, 20}, {50, -20})  // IL 1 + j0, VL 50 - j20, S 50 - j20
struct LoadPowerResult {
    ComputeStatus status = ComputeStatus::Ok; // ZeroImpedance, TooSmall: nothing after the sum
    ComplexValue impedance;                   // (RL + Re) + j(XL + Xe)
    ComplexValue IL;                          // A rms
    ComplexValue VL;                          // V rms
    ComplexValue S;                           // W + j var
    double P() const { return S.real; }
    double Q() const { return S.imag; }
};

// Ok only when every step gave a finite number. When the divisor of the
// current is 0: ZeroImpedance if the impedance is zero, TooSmall if only the
// squares of its parts underflow.
[[nodiscard]] LoadPowerResult LoadPowerOf(const Generator& g, const Load& load);

// The record's scratch slots, IL and VL as the sequence of r leaves them, for
// the generator of E volts.
void LeaveSequenceInRecord(CircuitState& s, double E, const LoadPowerResult& r);

// The sequence on the record's generator and entered load (RL, XL) into P.
[[nodiscard]] ComputeStatus ComputeLoadPower(CircuitState& s);

// The same on the load under the cursor (RLPoint, XLPoint) into PL.
[[nodiscard]] ComputeStatus ComputePowerAtPoint(CircuitState& s);

} // namespace potmax
