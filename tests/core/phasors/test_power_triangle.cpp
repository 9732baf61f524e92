// The power triangle: the phasors' own P, Q, S and phi, to the bit; Q up for
// an inductive load and down for a capacitive one; each triangle on its own
// scale, one for both legs, as large as its box.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/phasors/CircuitPhasors.h"
#include "core/phasors/PowerTriangle.h"

using namespace potmax;
using namespace potmax::phasors;

namespace {

struct TriangleCase {
    const char* name;
    Circuit c;
    Reactance kind;
};

const TriangleCase kLoads[] = {
    {"defaults_capacitive", {{100, 50, 20}, {50, -20}, {}}, Reactance::Capacitive},
    {"inductive", {{100, 50, 20}, {200, 100}, {}}, Reactance::Inductive},
    {"resistive", {{100, 50, 0}, {50, 0}, {}}, Reactance::Resistive},
    {"pure_reactance", {{100, 50, 20}, {0, 35}, {}}, Reactance::Inductive},
    {"audio", {{20, 0.1, 0}, {8, 0.5}, {}}, Reactance::Inductive},
    {"large", {{4e5, 1e4, -2e4}, {3e3, 9e3}, {}}, Reactance::Inductive},
};

class EveryTriangleLoad : public ::testing::TestWithParam<TriangleCase> {};

TEST_P(EveryTriangleLoad, IsThePhasorsOwn) {
    const PhasorResult r = ComputePhasors(GetParam().c.generator, GetParam().c.load);
    ASSERT_EQ(r.status, PhasorStatus::Ok);
    const CircuitPhasors& f = r.phasors;
    const PowerTriangle t = TriangleOf(f);
    EXPECT_EQ(t.P, f.P);
    EXPECT_EQ(t.Q, f.Q);
    EXPECT_EQ(t.S, f.S);
    EXPECT_EQ(t.S, f.loadVoltageRms * f.currentRms);
    EXPECT_EQ(t.phiDegrees, f.phiDegrees);
    EXPECT_EQ(t.cosPhi, f.cosPhi);
    EXPECT_EQ(t.kind, GetParam().kind);
    // The hypotenuse is S, to rounding.
    EXPECT_NEAR(std::hypot(t.P, t.Q), t.S, 1e-12 * t.S);
}

TEST_P(EveryTriangleLoad, DrawnUpForInductiveDownForCapacitive) {
    const PhasorResult r = ComputePhasors(GetParam().c.generator, GetParam().c.load);
    const PowerTriangle t = TriangleOf(r.phasors);
    const TriangleShape s = ShapeOf(t, 300, 120);
    ASSERT_TRUE(s.drawable);
    // One scale for both legs, and the box filled along one of them.
    EXPECT_NEAR(s.xP - s.x0, t.P * s.scale, 1e-9);
    EXPECT_NEAR(s.y0 - s.yQ, t.Q * s.scale, 1e-9);
    const double w = std::fabs(s.xP - s.x0), h = std::fabs(s.yQ - s.y0);
    EXPECT_TRUE(std::fabs(w - 300) < 1e-9 || std::fabs(h - 120) < 1e-9) << w << " " << h;
    EXPECT_LE(w, 300 + 1e-9);
    EXPECT_LE(h, 120 + 1e-9);
    for (const double v : {s.x0, s.xP})
        EXPECT_TRUE(v >= -1e-9 && v <= 300 + 1e-9) << v;
    for (const double v : {s.y0, s.yQ})
        EXPECT_TRUE(v >= -1e-9 && v <= 120 + 1e-9) << v;
    switch (t.kind) {
        case Reactance::Inductive:
            EXPECT_LT(s.yQ, s.y0);
            break;
        case Reactance::Capacitive:
            EXPECT_GT(s.yQ, s.y0);
            break;
        case Reactance::Resistive:
            EXPECT_EQ(s.yQ, s.y0);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(PowerTriangle, EveryTriangleLoad, ::testing::ValuesIn(kLoads),
                         [](const auto& info) { return std::string(info.param.name); });

// The audio example beside its optimum: 100 times the power, yet each
// triangle fills its own box.
TEST(PowerTriangle, OwnScaleEach) {
    const Generator g{20, 0.1, 0};
    const PowerTriangle load = TriangleOf(ComputePhasors(g, {8, 0.5}).phasors);
    const PowerTriangle best = TriangleOf(ComputePhasors(g, {0.1, 0}).phasors);
    ASSERT_GT(best.P / load.P, 10.0);
    const TriangleShape a = ShapeOf(load, 200, 100), b = ShapeOf(best, 200, 100);
    EXPECT_NEAR(std::fabs(a.xP - a.x0), 200, 1e-9);
    EXPECT_NEAR(std::fabs(b.xP - b.x0), 200, 1e-9);
    EXPECT_GT(a.scale, b.scale);
}

TEST(PowerTriangle, NothingToDraw) {
    PowerTriangle none;
    EXPECT_FALSE(ShapeOf(none, 200, 100).drawable);
    PowerTriangle some;
    some.P = 10;
    EXPECT_FALSE(ShapeOf(some, 0, 100).drawable);
    some.Q = HUGE_VAL;
    EXPECT_FALSE(ShapeOf(some, 200, 100).drawable);
    // A load that gives power is drawn leftwards from the right.
    PowerTriangle giving;
    giving.P = -10;
    giving.Q = 5;
    const TriangleShape s = ShapeOf(giving, 200, 100);
    ASSERT_TRUE(s.drawable);
    EXPECT_LT(s.xP, s.x0);
}

} // namespace
