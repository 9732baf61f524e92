/*
 * Works out in closed form which load draws the most active power from a generator, one function
 * for each constraint. Each fills only the Optimum fields its own case uses and leaves the others
 * zero.
 */
#include "core/exercises/ConstrainedOptimum.h"

#include <cmath>
#include <numbers>

namespace potmax::exercises {

namespace {

double Square(double x) { return x * x; }

} // namespace

// The magnitudes through std::hypot, the powers in the written order: the
// arithmetic of the map's constrained optima, so that both give the same bits.

Optimum FreeOptimum(const Generator& g) {
    Optimum o;
    o.RL = g.Re;
    o.XL = -g.Xe;
    o.P = Square(g.E) / (4 * g.Re);
    return o;
}

// With XL = -Xe the sum is 0, RL becomes Re and P is the free optimum's.
Optimum FixedReactanceOptimum(const Generator& g, double XL) {
    Optimum o;
    o.sumX = g.Xe + XL;
    o.RL = std::hypot(g.Re, o.sumX);
    o.XL = XL;
    o.P = Square(g.E) / (2 * (g.Re + o.RL));
    return o;
}

Optimum ResistiveLoadOptimum(const Generator& g) {
    Optimum o;
    o.zeMagnitude = std::hypot(g.Re, g.Xe);
    o.RL = o.zeMagnitude;
    o.XL = 0;
    o.P = Square(g.E) / (2 * (g.Re + o.zeMagnitude));
    return o;
}

Optimum FixedAngleOptimum(const Generator& g, double RL0, double XL0) {
    Optimum o;
    o.zeMagnitude = std::hypot(g.Re, g.Xe);
    o.z0Magnitude = std::hypot(RL0, XL0);
    // RL0 > 0 keeps |Z0| off zero. For E = 10, Ze = 3 + j4 and Z0 = 3 - j4, the cosine is 0.6, the
    // sine -0.8, the denominator 5 + 1.8 - 3.2 = 3.6 and P = 60 / 7.2 = 8.33.
    o.cosTheta = RL0 / o.z0Magnitude;
    o.sinTheta = XL0 / o.z0Magnitude;
    o.thetaDegrees = std::atan2(XL0, RL0) * (180 / std::numbers::pi);
    o.RL = o.zeMagnitude * o.cosTheta;
    o.XL = o.zeMagnitude * o.sinTheta;
    o.denominator = o.zeMagnitude + g.Re * o.cosTheta + g.Xe * o.sinTheta;
    o.P = Square(g.E) * o.cosTheta / (2 * o.denominator);
    return o;
}

double LoadPowerOf(const Generator& g, double RL, double XL) {
    return Square(g.E) * RL / (Square(g.Re + RL) + Square(g.Xe + XL));
}

} // namespace potmax::exercises
