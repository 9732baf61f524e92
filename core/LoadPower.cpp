/*
 * Passes operands and results through the state's scratch slots: a division gives the current,
 * then two multiplications give the voltage and the complex power. Both commands share this
 * sequence, differing in the load read and the field written. ComplexResult is copied out before
 * the next step reuses it.
 */
#include "core/LoadPower.h"

#include <cmath>

#include "core/ComplexArithmetic.h"

namespace potmax {

namespace {

bool Finite(const ComplexValue& c) { return std::isfinite(c.real) && std::isfinite(c.imag); }

void CallDivide(CircuitState& s) {
    ComplexDivide(s.OperandA.real, s.OperandA.imag, s.OperandB.real, s.OperandB.imag,
                  s.ComplexResult.real, s.ComplexResult.imag);
}

void CallMultiply(CircuitState& s) {
    ComplexMultiply(s.OperandA.real, s.OperandA.imag, s.OperandB.real, s.OperandB.imag,
                    s.ComplexResult.real, s.ComplexResult.imag);
}

} // namespace

ComputeStatus RunLoadPowerSequence(CircuitState& s, double RLx, double XLx, double& target) {
    s.OperandA = {s.E, 0.0};
    s.OperandB = {RLx + s.Re, XLx + s.Xe};

    // The divisor of ComplexDivide decides whether the current is defined at all.
    const double denominator = DivisorOf(s.OperandB.real, s.OperandB.imag);
    if (denominator == 0.0)
        return ComputeStatus::ZeroImpedance;

    CallDivide(s);
    s.IL = s.ComplexResult;
    s.OperandB = s.ComplexResult;
    s.OperandA = {RLx, XLx};

    CallMultiply(s);
    s.VL = s.ComplexResult;
    s.OperandA = s.ComplexResult;
    // Conjugate of the current. With E = 100, total impedance 100 + j0 and load 50 - j20, IL = 1,
    // VL = 50 - j20 and the power is 50.
    s.OperandB = {s.IL.real, -s.IL.imag};

    CallMultiply(s);
    // Tested last, so IL and VL may hold non-finite values while target stays untouched.
    if (!std::isfinite(denominator) || !Finite(s.IL) || !Finite(s.VL) || !Finite(s.ComplexResult))
        return ComputeStatus::NotFinite;
    target = s.ComplexResult.real;
    return ComputeStatus::Ok;
}

ComputeStatus ComputeLoadPower(CircuitState& s) { return RunLoadPowerSequence(s, s.RL, s.XL, s.P); }

ComputeStatus ComputePowerAtPoint(CircuitState& s) {
    return RunLoadPowerSequence(s, s.RLPoint, s.XLPoint, s.PL);
}

} // namespace potmax
