/*
 * Picks the optimum for a constraint and holds the figures the cases share. OptimumOf refuses a
 * generator without positive Re, then hands over to the case's own function. That function works
 * out a load and a power and returns through parts::Found, which adds share and efficiency, or
 * through parts::Without, which carries only a reason.
 */
#include "core/optimum/Optimum.h"

#include <cmath>
#include <numbers>

#include "core/optimum/CaseParts.h"

namespace potmax::optimum {

namespace parts {

Optimum Found(Constraint constraint, const Generator& g, const Load& load, double power,
              double denominator) {
    Optimum o;
    o.constraint = constraint;
    const auto pmax = TheoreticalMaximum(g);
    const auto eta = Efficiency(g.Re, load.RL);
    // The load and power are stored only after this test, so a refused optimum never carries
    // half-checked numbers.
    if (!std::isfinite(load.RL) || !std::isfinite(load.XL) || !std::isfinite(denominator) ||
        !std::isfinite(power) || !pmax || !eta) {
        o.reason = NoOptimum::TooLarge;
        return o;
    }
    o.load = load;
    o.power = power;
    // A zero Pmax (E = 0) leaves every load at 0 W: the share of none.
    o.share = *pmax > 0.0 ? power / *pmax : 0.0;
    o.efficiency = *eta;
    return o;
}

Optimum Without(Constraint constraint, NoOptimum reason) {
    Optimum o;
    o.constraint = constraint;
    o.reason = reason;
    return o;
}

} // namespace parts

Optimum OptimumOf(Constraint constraint, const Generator& g, const Load& given) {
    // Written as a negation so that a NaN is refused as well.
    if (!(g.Re > 0.0))
        return parts::Without(constraint, NoOptimum::ReNotPositive);
    return CaseOf(constraint).optimum(g, given);
}

std::optional<double> TheoreticalMaximum(const Generator& g) {
    if (!(g.Re > 0.0))
        return std::nullopt;
    const double p = parts::FreePower(g);
    return std::isfinite(p) ? std::optional<double>(p) : std::nullopt;
}

double EfficiencyRatio(double Re, double RL) { return RL / (Re + RL); }

std::optional<double> Efficiency(double Re, double RL) {
    if (!(Re >= 0.0) || !(RL >= 0.0))
        return std::nullopt;
    const double eta = EfficiencyRatio(Re, RL);
    if (!std::isfinite(eta))
        return std::nullopt;
    return eta;
}

double EfficiencyResistance(double Re, int percent) {
    // The casts matter: 60 / 40 in integers would give 1 instead of 1.5. A percent of 100 would
    // divide by zero.
    return Re * (static_cast<double>(percent) / static_cast<double>(100 - percent));
}

std::optional<double> LoadAngleDegrees(const Load& load) {
    if (load.RL == 0.0 && load.XL == 0.0)
        return std::nullopt;
    return std::atan2(load.XL, load.RL) * (180.0 / std::numbers::pi);
}

} // namespace potmax::optimum
