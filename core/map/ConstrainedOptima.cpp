/*
 * Computes the best load under each constraint in closed form, and the line of loads that the
 * constraint leaves free. ConstrainedOptimumOf picks the load and the fraction for its power,
 * which Found divides, checks and completes with share and efficiency. LocusOf gives the matching
 * line, and VisibleSpan clips it to a map area.
 */
#include "core/map/ConstrainedOptima.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "core/map/MapFigures.h"

namespace potmax::map {

namespace {

// P = numerator / denominator; a denominator that overflowed would give a
// power of 0 W where the true one is merely small.
ConstrainedOptimum Found(Constraint constraint, const MapCircuit& c, LoadPoint load,
                         double numerator, double denominator) {
    ConstrainedOptimum o;
    o.constraint = constraint;
    const auto pmax = TheoreticalMaximum(c);
    const auto eta = Efficiency(c.Re, load.RL);
    const double power = numerator / denominator;
    if (!std::isfinite(load.RL) || !std::isfinite(load.XL) || !std::isfinite(denominator) ||
        !std::isfinite(power) || !pmax || !eta) {
        // The load and the figures keep their defaults here, so a caller has to look at reason
        // first.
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

ConstrainedOptimum Without(Constraint constraint, NoOptimum reason) {
    ConstrainedOptimum o;
    o.constraint = constraint;
    o.reason = reason;
    return o;
}

} // namespace

ConstrainedOptimum ConstrainedOptimumOf(Constraint constraint, const MapCircuit& c, double RL,
                                        double XL) {
    // Written as a negation so that a NaN resistance is turned away too.
    if (!(c.Re > 0.0))
        return Without(constraint, NoOptimum::ReNotPositive);
    const double E2 = c.E * c.E;
    switch (constraint) {
        case Constraint::None:
            return Found(constraint, c, {c.Re, -c.Xe}, E2, 4.0 * c.Re);
        // With x = Xe + XL, P = E^2 r / ((Re + r)^2 + x^2). At r^2 = Re^2 + x^2 the denominator is
        // 2 r (Re + r), and r cancels.
        case Constraint::FixedReactance: {
            const double r = std::hypot(c.Re, c.Xe + XL);
            return Found(constraint, c, {r, XL}, E2, 2.0 * (c.Re + r));
        }
        case Constraint::Resistive: {
            const double ze = std::hypot(c.Re, c.Xe);
            return Found(constraint, c, {ze, 0.0}, E2, 2.0 * (c.Re + ze));
        }
        case Constraint::FixedAngle: {
            const double zl = std::hypot(RL, XL);
            if (zl == 0.0)
                return Without(constraint, NoOptimum::ZeroLoad);
            // Has to precede the cosine: a finite RL over an infinite length gives 0, which would
            // be reported as NoActivePower.
            if (!std::isfinite(zl))
                return Without(constraint, NoOptimum::TooLarge);
            // Only the direction of the typed load counts: 30 + j40 and 3 + j4 both give 0.6 and
            // 0.8.
            const double cosine = RL / zl, sine = XL / zl;
            if (!(cosine > 0.0))
                return Without(constraint, NoOptimum::NoActivePower);
            const double ze = std::hypot(c.Re, c.Xe);
            return Found(constraint, c, {ze * cosine, ze * sine}, E2 * cosine,
                         2.0 * (ze + c.Re * cosine + c.Xe * sine));
        }
    }
    // Reached only by a value outside the enumeration, as each case returns.
    return Without(constraint, NoOptimum::ReNotPositive);
}

// Since the direction has length 1, t is RL itself on the two horizontal lines and |ZL| on the
// ray.
std::optional<Locus> LocusOf(Constraint constraint, double RL, double XL) {
    switch (constraint) {
        case Constraint::FixedReactance:
            return Locus{{0.0, XL}, {1.0, 0.0}};
        case Constraint::Resistive:
            return Locus{{0.0, 0.0}, {1.0, 0.0}};
        case Constraint::FixedAngle: {
            const double zl = std::hypot(RL, XL);
            if (zl == 0.0 || !std::isfinite(zl))
                return std::nullopt;
            return Locus{{0.0, 0.0}, {RL / zl, XL / zl}};
        }
        case Constraint::None:
            break;
    }
    return std::nullopt;
}

std::optional<LocusSpan> VisibleSpan(const Locus& locus, const MapArea& area) {
    // Liang-Barsky: each side of the area cuts the line's t from one end.
    double from = 0.0, to = std::numeric_limits<double>::infinity();
    const auto cut = [&](double d, double origin, double low, double high) {
        // A line parallel to these two sides is not cut by them: it lies between them for every t
        // or for none, and dividing by d would be meaningless.
        if (d == 0.0)
            return origin >= low && origin <= high;
        double a = (low - origin) / d, b = (high - origin) / d;
        // A negative d meets the high side first.
        if (a > b)
            std::swap(a, b);
        from = std::max(from, a);
        to = std::min(to, b);
        return from <= to;
    };
    // For the line XL = 20 and an area of RL 10..100, XL 0..50, the first cut leaves t in 10..100
    // and the second changes nothing. The strict from < to drops a line that only touches a
    // corner.
    if (!cut(locus.direction.RL, locus.origin.RL, area.rlMin, area.rlMax) ||
        !cut(locus.direction.XL, locus.origin.XL, area.xlMin, area.xlMax) || !(from < to) ||
        !std::isfinite(to))
        return std::nullopt;
    return LocusSpan{from, to};
}

std::optional<double> LoadAngleDegrees(double RL, double XL) {
    if (RL == 0.0 && XL == 0.0)
        return std::nullopt;
    return std::atan2(XL, RL) * (180.0 / std::numbers::pi);
}

std::optional<double> Efficiency(double Re, double RL) {
    if (!(Re >= 0.0) || !(RL >= 0.0))
        return std::nullopt;
    const double eta = RL / (Re + RL);
    // Two zero resistances pass the test above and give 0 / 0, a NaN.
    if (!std::isfinite(eta))
        return std::nullopt;
    return eta;
}

// The inverse of Efficiency; the casts keep the fraction, as 60 / 40 in integers would be 1, not
// 1.5.
double EfficiencyResistance(double Re, int percent) {
    return Re * (static_cast<double>(percent) / static_cast<double>(100 - percent));
}

} // namespace potmax::map
