#pragma once

#include <optional>

#include "core/Circuit.h"
#include "core/optimum/Constraint.h"

namespace potmax::optimum {

// The optimum of a constraint for the given load (its reactance or its
// angle, as the case keeps it); None gives the conjugate load.
Optimum OptimumOf(Constraint constraint, const Generator& g, const Load& given);

// The free optimum's power E^2 / (4 Re), the share's 100 %; only for Re > 0
// and where it is finite.
std::optional<double> TheoreticalMaximum(const Generator& g);

// The share of the generator's active power that reaches the load,
// RL / (Re + RL), 0..1; empty for a generator or a load that is not passive
// or when nothing flows (Re + RL = 0).
std::optional<double> Efficiency(double Re, double RL);

// RL / (Re + RL) as it falls, whatever the signs; NaN or infinite where nothing flows.
double EfficiencyRatio(double Re, double RL);

// The load resistance at which the efficiency is percent (0 < percent < 100):
// RL = Re * percent / (100 - percent), so 50, 75 and 90 % lie at Re, 3 Re, 9 Re.
double EfficiencyResistance(double Re, int percent);

// The angle of RL + jXL in degrees, -180..180; empty for a zero load.
std::optional<double> LoadAngleDegrees(const Load& load);

} // namespace potmax::optimum
