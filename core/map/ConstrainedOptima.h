#pragma once

#include <optional>

#include "core/GridMapping.h"
#include "core/map/PowerField.h"

// The largest power when only part of the load can be chosen, in closed form
// (Re > 0), and the line of loads each choice runs along:
//
//   reactance fixed at XL, RL free:  RL = sqrt(Re^2 + (Xe + XL)^2),
//                                    P = E^2 / (2 (Re + sqrt(Re^2 + (Xe + XL)^2)))
//   a resistor (XL = 0), RL free:    RL = |Ze|, P = E^2 / (2 (Re + |Ze|))
//   angle theta of RL + jXL kept:    |ZL| = |Ze|,
//                                    P = E^2 cos(theta) / (2 (|Ze| + Re cos + Xe sin))
//
//   ConstrainedOptimumOf(Constraint::Resistive, {100, 50, 20}, 50, -20)
//   // load 53.8516 + j0, P = 48.1456 W
namespace potmax::map {

enum class Constraint { None, FixedReactance, Resistive, FixedAngle };

// Why a case has no optimum.
enum class NoOptimum {
    None,
    ReNotPositive, // the maximum is not finite, or the generator is not passive
    ZeroLoad,      // the typed load is 0: it has no angle
    NoActivePower, // cos(theta) <= 0: the ray takes no power, or gives it
    TooLarge,      // the numbers overflow
};

struct ConstrainedOptimum {
    Constraint constraint = Constraint::None;
    NoOptimum reason = NoOptimum::None;
    LoadPoint load;          // valid when reason is None
    double power = 0.0;      // the closed form's P
    double share = 0.0;      // P / Pmax, 0..1
    double efficiency = 0.0; // RL / (Re + RL), 0..1
    bool Exists() const { return reason == NoOptimum::None; }
};

// The optimum of one constraint for the typed load RL + jXL (its reactance
// or its angle); None gives the conjugate load.
ConstrainedOptimum ConstrainedOptimumOf(Constraint constraint, const MapCircuit& c, double RL,
                                        double XL);

// The loads a constraint leaves free: origin + t * direction for t >= 0,
// direction of length 1. The horizontal line XL = typed XL, the RL axis, or
// the ray from the origin through the typed load; empty where the case has
// no such line (a zero load for the angle, None).
struct Locus {
    LoadPoint origin;
    LoadPoint direction;
    LoadPoint At(double t) const {
        return {origin.RL + t * direction.RL, origin.XL + t * direction.XL};
    }
};

std::optional<Locus> LocusOf(Constraint constraint, double RL, double XL);

// The stretch of the locus inside area, as its t from..to (from >= 0); empty
// when the locus does not cross it (touching a corner is not crossing).
struct LocusSpan {
    double from = 0.0;
    double to = 0.0;
};
std::optional<LocusSpan> VisibleSpan(const Locus& locus, const MapArea& area);

// The angle of RL + jXL in degrees, -180..180; empty for a zero load.
std::optional<double> LoadAngleDegrees(double RL, double XL);

// The share of the generator's active power that reaches the load,
// RL / (Re + RL), 0..1; empty for a generator or a load that is not passive
// or when nothing flows (Re + RL = 0).
std::optional<double> Efficiency(double Re, double RL);

// The load resistance at which the efficiency is percent (0 < percent < 100):
// RL = Re * percent / (100 - percent), so 50, 75 and 90 % lie at Re, 3 Re, 9 Re.
double EfficiencyResistance(double Re, int percent);

} // namespace potmax::map
