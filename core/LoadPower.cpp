/*
 * Works out the complex power of a load on a generator from its arguments alone. A separate step
 * copies the sequence's values into the circuit record. Both record commands share one helper that
 * computes, updates the record, then stores the power only when the status is Ok.
 */
#include "core/LoadPower.h"

#include <cmath>

#include "core/CircuitRecord.h"
#include "core/ComplexArithmetic.h"

namespace potmax {

namespace {

bool Finite(const ComplexValue& c) { return std::isfinite(c.real) && std::isfinite(c.imag); }

ComplexValue Divide(const ComplexValue& a, const ComplexValue& b) {
    ComplexValue r;
    ComplexDivide(a.real, a.imag, b.real, b.imag, r.real, r.imag);
    return r;
}

ComplexValue Multiply(const ComplexValue& a, const ComplexValue& b) {
    ComplexValue r;
    ComplexMultiply(a.real, a.imag, b.real, b.imag, r.real, r.imag);
    return r;
}

ComputeStatus IntoRecord(CircuitState& s, const Load& load, double& target) {
    const LoadPowerResult r = LoadPowerOf(GeneratorOf(s), load);
    LeaveSequenceInRecord(s, s.E, r);
    // On NotFinite the record's IL, VL and scratch slots have already changed, while target keeps
    // its earlier power.
    if (r.status == ComputeStatus::Ok)
        target = r.P();
    return r.status;
}

} // namespace

LoadPowerResult LoadPowerOf(const Generator& g, const Load& load) {
    LoadPowerResult r;
    r.impedance = {load.RL + g.Re, load.XL + g.Xe};
    // The divisor of ComplexDivide decides whether the current is defined at all.
    const double denominator = DivisorOf(r.impedance.real, r.impedance.imag);
    if (denominator == 0.0) {
        // Parts of 1e-200 square to 0, so the divisor vanishes although the impedance does not:
        // that is TooSmall.
        r.status = r.impedance.real == 0.0 && r.impedance.imag == 0.0 ? ComputeStatus::ZeroImpedance
                                                                      : ComputeStatus::TooSmall;
        return r;
    }
    r.IL = Divide({g.E, 0.0}, r.impedance);
    r.VL = Multiply({load.RL, load.XL}, r.IL);
    r.S = Multiply(r.VL, {r.IL.real, -r.IL.imag});
    // An overflowed divisor could still leave a finite IL of 0, so it is tested on its own.
    if (!std::isfinite(denominator) || !Finite(r.IL) || !Finite(r.VL) || !Finite(r.S))
        r.status = ComputeStatus::NotFinite;
    return r;
}

void LeaveSequenceInRecord(CircuitState& s, double E, const LoadPowerResult& r) {
    if (r.status == ComputeStatus::ZeroImpedance || r.status == ComputeStatus::TooSmall) {
        // The sequence stops before its first call.
        s.OperandA = {E, 0.0};
        s.OperandB = r.impedance;
        return;
    }
    s.IL = r.IL;
    s.VL = r.VL;
    // The last call multiplies VL by conj(IL), so the slots end with its operands and product.
    s.OperandA = r.VL;
    s.OperandB = {r.IL.real, -r.IL.imag};
    s.ComplexResult = r.S;
}

ComputeStatus ComputeLoadPower(CircuitState& s) { return IntoRecord(s, EnteredLoadOf(s), s.P); }

ComputeStatus ComputePowerAtPoint(CircuitState& s) {
    return IntoRecord(s, {s.RLPoint, s.XLPoint}, s.PL);
}

} // namespace potmax
