#pragma once

#include <optional>

#include "core/Circuit.h"
#include "core/ComplexValue.h"

namespace potmax::phasors {

// The rms phasors of the loop and the powers they give.
struct CircuitPhasors {
    ComplexValue E;               // generator voltage, V
    ComplexValue I;               // loop current, A
    ComplexValue VL;              // load voltage, V
    ComplexValue VZe;             // drop on Re + jXe, V; VZe + VL = E
    double P = 0.0;               // load active power, W (the load-power sequence's own)
    double Q = 0.0;               // load reactive power, var
    double S = 0.0;               // load apparent power |VL| |I|, VA
    double phiDegrees = 0.0;      // from I to VL, in (-180, 180]
    std::optional<double> cosPhi; // empty without current
    double generatorPower = 0.0;  // active power E gives out, W
    std::optional<double> eta;    // P over the generator's power; empty when that is 0
    double currentRms = 0.0;      // |I|
    double loadVoltageRms = 0.0;  // |VL|
};

enum class PhasorStatus {
    Ok,
    ZeroImpedance,  // (Re + RL) + j(Xe + XL) = 0
    PurelyReactive, // Re + RL = 0 with a reactance left: no damped steady state
    NotFinite,      // a step overflowed
};

struct PhasorResult {
    PhasorStatus status = PhasorStatus::Ok;
    CircuitPhasors phasors; // meaningful only when Ok
};

// I and VL (and P, Q) from the load-power sequence the commands run; the
// rest from them by the formulas of Magnitude, AngleDegrees and ComplexMultiply.
// The generator's E is the reference at angle 0.
PhasorResult ComputePhasors(const Generator& g, const Load& load);

double Magnitude(const ComplexValue& z);
// atan2 in degrees, in (-180, 180].
double AngleDegrees(const ComplexValue& z);

} // namespace potmax::phasors
