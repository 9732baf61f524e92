/*
 * Turns the load-power result into the phasors and powers of the loop. ComputePhasors first
 * translates a failed status and returns early, then derives the remaining figures from the
 * current and load voltage, and last checks those for overflow.
 */
#include "core/phasors/CircuitPhasors.h"

#include <cmath>
#include <numbers>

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
    // atan2 gives -180 for a negative real part with an imaginary part of -0.0; folding it keeps
    // one value for that direction.
    return a == -180.0 ? 180.0 : a;
}

PhasorResult ComputePhasors(const Generator& g, const Load& load) {
    PhasorResult result;
    const LoadPowerResult s = LoadPowerOf(g, load);
    switch (s.status) {
        case ComputeStatus::Ok:
            break;
        case ComputeStatus::ZeroImpedance:
            result.status = PhasorStatus::ZeroImpedance;
            return result;
        default:
            result.status = PhasorStatus::NotFinite;
            return result;
    }
    if (s.impedance.real == 0.0) {
        result.status = PhasorStatus::PurelyReactive;
        return result;
    }
    CircuitPhasors& f = result.phasors;
    f.E = {g.E, 0.0};
    f.I = s.IL;
    f.VL = s.VL;
    f.VZe = Times({g.Re, g.Xe}, s.IL);
    f.P = s.P();
    f.Q = s.Q();
    f.currentRms = Magnitude(f.I);
    f.loadVoltageRms = Magnitude(f.VL);
    f.S = f.loadVoltageRms * f.currentRms;
    f.phiDegrees = AngleDegrees(s.S);
    // Without current the ratio would be 0 / 0, so cosPhi stays empty.
    if (f.S > 0.0)
        f.cosPhi = f.P / f.S;
    // The current is conjugated, so the real part is the active power E delivers.
    f.generatorPower = Times(f.E, {f.I.real, -f.I.imag}).real;
    if (f.generatorPower != 0.0)
        f.eta = f.P / f.generatorPower;
    // These products are formed after the load-power status was read, so they need their own
    // check.
    if (!Finite(f.VZe) || !std::isfinite(f.S) || !std::isfinite(f.generatorPower) ||
        (f.eta && !std::isfinite(*f.eta))) {
        result.status = PhasorStatus::NotFinite;
        return result;
    }
    return result;
}

} // namespace potmax::phasors
