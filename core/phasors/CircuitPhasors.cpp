/*
 * Turns a circuit of generator, internal impedance and load into its rms phasors, powers and
 * ratios. ComputePhasors runs the load-power sequence on a local record, maps its outcome to a
 * status, and only then derives the remaining quantities from the current and load voltage left in
 * that record. A failure returns early, so the phasors may be incomplete. ConjugateLoad only
 * builds a second circuit, which can be passed to ComputePhasors in turn.
 */
#include "core/phasors/CircuitPhasors.h"

#include <cmath>
#include <numbers>

#include "core/CircuitState.h"
#include "core/ComplexArithmetic.h"
#include "core/LoadPower.h"

namespace potmax::phasors {

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

bool Finite(const ComplexValue& z) { return std::isfinite(z.real) && std::isfinite(z.imag); }

ComplexValue Times(const ComplexValue& a, const ComplexValue& b) {
    ComplexValue r;
    ComplexMultiply(a.real, a.imag, b.real, b.imag, r.real, r.imag);
    return r;
}

} // namespace

double Magnitude(const ComplexValue& z) { return std::hypot(z.real, z.imag); }

double AngleDegrees(const ComplexValue& z) {
    const double a = std::atan2(z.imag, z.real) * kDegreesPerRadian;
    // A negative real part with an imaginary part of -0.0 gives -180; folding it onto 180 keeps
    // one value for that direction.
    return a == -180.0 ? 180.0 : a;
}

std::optional<PhasorCircuit> ConjugateLoad(const PhasorCircuit& c) {
    // Written as a negation so that a NaN resistance is refused as well.
    if (!(c.Re > 0.0))
        return std::nullopt;
    return PhasorCircuit{c.E, c.Re, c.Xe, c.Re, -c.Xe};
}

PhasorResult ComputePhasors(const PhasorCircuit& c) {
    PhasorResult result;
    // A scratch record: the windows' own record stays as the commands left it.
    CircuitState s;
    s.E = c.E;
    s.Re = c.Re;
    s.Xe = c.Xe;
    double p = 0.0;
    switch (RunLoadPowerSequence(s, c.RL, c.XL, p)) {
        case ComputeStatus::Ok:
            break;
        case ComputeStatus::ZeroImpedance:
            result.status = PhasorStatus::ZeroImpedance;
            return result;
        default:
            result.status = PhasorStatus::NotFinite;
            return result;
    }
    // Zero total impedance has already returned above, so a reactance is left here, as with Re =
    // 50, RL = -50.
    if (c.RL + c.Re == 0.0) {
        result.status = PhasorStatus::PurelyReactive;
        return result;
    }
    CircuitPhasors& f = result.phasors;
    f.E = {c.E, 0.0};
    f.I = s.IL;
    f.VL = s.VL;
    f.VZe = Times({c.Re, c.Xe}, s.IL);
    // After the sequence the scratch result is VL conj(IL): P + jQ.
    f.P = p;
    f.Q = s.ComplexResult.imag;
    f.currentRms = Magnitude(f.I);
    f.loadVoltageRms = Magnitude(f.VL);
    f.S = f.loadVoltageRms * f.currentRms;
    f.phiDegrees = AngleDegrees(s.ComplexResult);
    // S is also zero when the load voltage is, as in a short circuit, and cosPhi then stays empty.
    if (f.S > 0.0)
        f.cosPhi = f.P / f.S;
    // Real part of E conj(I). With E = 100, Re = RL = 50 and opposite reactances, I = 1 A, so this
    // is 100 W, P is 50 W and eta 0.5.
    f.generatorPower = Times(f.E, {f.I.real, -f.I.imag}).real;
    if (f.generatorPower != 0.0)
        f.eta = f.P / f.generatorPower;
    // These values are computed after the sequence's own checks and can overflow although it
    // succeeded.
    if (!Finite(f.VZe) || !std::isfinite(f.S) || !std::isfinite(f.generatorPower) ||
        (f.eta && !std::isfinite(*f.eta))) {
        result.status = PhasorStatus::NotFinite;
        return result;
    }
    return result;
}

} // namespace potmax::phasors
