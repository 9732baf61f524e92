/*
 * Checks the closed-form optimum loads in three ways. A numerical search along each line of
 * allowed loads must find the same load and power, for circuits with Xe of either sign and zero.
 * Constraints that let the conjugate load through must give the free optimum, and a 30-40-50
 * generator pins the intermediate figures. The search relies only on LoadPowerOf, so it does not
 * repeat the closed forms it judges.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/exercises/ConstrainedOptimum.h"

using namespace potmax::exercises;

namespace {

// The largest f on [low, high] by golden-section search: f is unimodal there.
double SearchMaximum(const std::function<double(double)>& f, double low, double high,
                     double* at = nullptr) {
    // r = 0.618..., for which r * r = 1 - r: one of the two inner points can serve again after
    // each cut, and a step costs one call of f.
    const double r = (std::sqrt(5.0) - 1) / 2;
    double a = low, b = high;
    double c = b - r * (b - a), d = a + r * (b - a);
    double fc = f(c), fd = f(d);
    // Each step keeps 0.618 of the interval, so 200 steps shrink it by about 1e-42, past the
    // resolution of a double. The fixed count also ends the loop when rounding stops the
    // shrinking.
    for (int n = 0; n < 200; ++n) {
        // The maximum is not beyond d, so d becomes the end and c the new d. On 0..10, c = 3.82
        // and d = 6.18; cut at 6.18, the new d is 3.82 again. The old c must be saved in d before
        // it is recomputed.
        if (fc > fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - r * (b - a);
            fc = f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + r * (b - a);
            fd = f(d);
        }
    }
    if (at)
        *at = (a + b) / 2;
    return std::max(fc, fd);
}

struct Circuit {
    Generator g;
    double RL0; // the typed load
    double XL0;
};

// Xe of both signs and zero, a load with XL = −Xe, one on the RL axis.
const Circuit kCircuits[] = {
    {{100, 50, 20}, 30, 10},   {{100, 50, -30}, 30, 10}, {{100, 50, 0}, 30, 10},
    {{100, 50, 20}, 40, -20},  {{100, 50, 20}, 80, 0},   {{230, 4.7, -68}, 12, 39},
    {{12, 220, 150}, 47, -82}, {{820, 10, 82}, 82, -10},
};

} // namespace

TEST(ConstrainedOptimum, ClosedFormsAgreeWithASearchAlongEachLocus) {
    for (const Circuit& c : kCircuits) {
        SCOPED_TRACE(testing::Message() << "Re=" << c.g.Re << " Xe=" << c.g.Xe << " RL0=" << c.RL0
                                        << " XL0=" << c.XL0);
        // Far beyond each optimum, so the search has it inside: the first circuit gives 11,000 ohm
        // for an optimum at sqrt(50² + 30²) = 58.3 ohm.
        const double span = 100 * (c.g.Re + std::abs(c.g.Xe) + std::abs(c.XL0) + c.RL0);

        const Optimum fixedX = FixedReactanceOptimum(c.g, c.XL0);
        double at = 0;
        double best =
            SearchMaximum([&](double RL) { return LoadPowerOf(c.g, RL, c.XL0); }, 0, span, &at);
        EXPECT_NEAR(fixedX.P, best, 1e-9 * best);
        // Looser than the power's tolerance: the curve is flat at its top, so a tiny rounding of
        // the power moves the load found by about its square root.
        EXPECT_NEAR(fixedX.RL, at, 1e-6 * at);
        EXPECT_EQ(fixedX.XL, c.XL0);
        EXPECT_NEAR(LoadPowerOf(c.g, fixedX.RL, fixedX.XL), fixedX.P, 1e-12 * fixedX.P);

        const Optimum resistive = ResistiveLoadOptimum(c.g);
        // Overwrites best and at, so the checks of one search must come before the next.
        best = SearchMaximum([&](double RL) { return LoadPowerOf(c.g, RL, 0); }, 0, span, &at);
        EXPECT_NEAR(resistive.P, best, 1e-9 * best);
        EXPECT_NEAR(resistive.RL, at, 1e-6 * at);
        EXPECT_EQ(resistive.XL, 0);

        const Optimum angle = FixedAngleOptimum(c.g, c.RL0, c.XL0);
        const double z0 = std::hypot(c.RL0, c.XL0);
        // Walks the ray by its length |ZL|: dividing by z0 makes the typed load a unit direction.
        best = SearchMaximum(
            [&](double size) { return LoadPowerOf(c.g, size * c.RL0 / z0, size * c.XL0 / z0); }, 0,
            span, &at);
        EXPECT_NEAR(angle.P, best, 1e-9 * best);
        EXPECT_NEAR(std::hypot(angle.RL, angle.XL), at, 1e-6 * at);
        // Cross products instead of a ratio, so XL0 = 0 needs no case of its own.
        EXPECT_NEAR(angle.RL * c.XL0, angle.XL * c.RL0, 1e-12 * z0 * z0); // same angle
        EXPECT_NEAR(LoadPowerOf(c.g, angle.RL, angle.XL), angle.P, 1e-12 * angle.P);

        const Optimum free = FreeOptimum(c.g);
        EXPECT_EQ(free.RL, c.g.Re);
        EXPECT_EQ(free.XL, -c.g.Xe);
        EXPECT_NEAR(free.P, LoadPowerOf(c.g, c.g.Re, -c.g.Xe), 1e-15 * free.P);
        // No constraint gives more than the free optimum.
        EXPECT_LE(fixedX.P, free.P * (1 + 1e-15));
        // The slack is for equality up to rounding: with Xe = 0 the resistive optimum is the free
        // one.
        EXPECT_LE(resistive.P, free.P * (1 + 1e-15));
        EXPECT_LE(angle.P, free.P * (1 + 1e-15));
    }
}

// Where a constraint lets the conjugate load through, it gives the free optimum.
TEST(ConstrainedOptimum, ConstraintsThatAllowTheConjugateGiveTheFreeOptimum) {
    // The conjugate load is 50 - j20 and takes 100² / (4 * 50) = 50 W.
    const Generator g{100, 50, 20};
    EXPECT_EQ(FixedReactanceOptimum(g, -20).RL, 50);
    EXPECT_EQ(FixedReactanceOptimum(g, -20).P, 50);
    const Generator resistive{100, 50, 0};
    EXPECT_EQ(ResistiveLoadOptimum(resistive).RL, 50);
    EXPECT_EQ(ResistiveLoadOptimum(resistive).P, 50);
    // 5 - j2 points the same way as 50 - j20. Its length is irrational, hence the tolerances
    // below.
    const Optimum angle = FixedAngleOptimum(g, 5, -2);
    EXPECT_NEAR(angle.RL, 50, 1e-12);
    EXPECT_NEAR(angle.XL, -20, 1e-12);
    EXPECT_NEAR(angle.P, 50, 1e-12);
}

TEST(ConstrainedOptimum, StepsOfTheSolutionHoldTheirFigures) {
    const Generator g{100, 30, 40}; // |Ze| = 50
    // RL = sqrt(30² + 40²) = 50, so P = 100² / (2 * (30 + 50)) = 62.5 W.
    const Optimum fixedX = FixedReactanceOptimum(g, 0);
    EXPECT_EQ(fixedX.sumX, 40);
    EXPECT_EQ(fixedX.RL, 50);
    EXPECT_EQ(fixedX.P, 10000.0 / 160);
    const Optimum resistive = ResistiveLoadOptimum(g);
    EXPECT_EQ(resistive.zeMagnitude, 50);
    EXPECT_EQ(resistive.P, 10000.0 / 160);
    // The load keeps |Ze| = 50 along the typed direction: 50 * 0.6 = 30 and 50 * 0.8 = 40. The
    // denominator is 50 + 18 + 32 = 100.
    const Optimum angle = FixedAngleOptimum(g, 3, 4); // |Z0| = 5
    EXPECT_EQ(angle.z0Magnitude, 5);
    EXPECT_EQ(angle.cosTheta, 0.6);
    EXPECT_EQ(angle.sinTheta, 0.8);
    EXPECT_NEAR(angle.thetaDegrees, 53.130102354156, 1e-9);
    EXPECT_EQ(angle.RL, 30);
    EXPECT_EQ(angle.XL, 40);
    EXPECT_EQ(angle.denominator, 50 + 30 * 0.6 + 40 * 0.8);
}
