// The load's marker dragged by pixels on the map's scale: free, along each
// constraint's locus, and back where it began.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/map/LoadDrag.h"

using namespace potmax;
using namespace potmax::map;
using optimum::Constraint;

namespace {

// 0.5 ohm a pixel across, 0.25 ohm a pixel up.
const MapArea kView{0, 500, -100, 100};
const PixelScale kScale = PixelScaleOf(MapMapping::OfField(kView, 1000, 800));

TEST(PixelScale, IsTheViewOverItsPixels) {
    EXPECT_EQ(kScale.rl, 0.5);
    EXPECT_EQ(kScale.xl, 0.25);
    // On a screen box of its own: logical pixels, whatever the field's.
    const PixelScale screen = PixelScaleOf({kView, 2000, 1600, {10, 20, 1000, 800}});
    EXPECT_EQ(screen.rl, 0.5);
    EXPECT_EQ(screen.xl, 0.25);
    const PixelScale none = PixelScaleOf(MapMapping::OfField(kView, 0, 800));
    EXPECT_EQ(none.rl, 0.0);
    EXPECT_EQ(none.xl, 0.0);
}

struct Move {
    const char* name;
    Constraint constraint;
    Load start;
    double dx, dy;
    Load expected;
};

const double kRoot = std::sqrt(0.5);

const Move kMoves[] = {
    {"free_right_down", Constraint::None, {50, -20}, 10, 4, {55, -21}},
    {"free_left_up", Constraint::None, {50, -20}, -20, -8, {40, -18}},
    {"free_still", Constraint::None, {50, -20}, 0, 0, {50, -20}},
    // RL stops at 0, XL goes on
    {"free_past_zero", Constraint::None, {50, -20}, -400, 40, {0, -30}},
    // a load typed below 0 is not pulled up to 0
    {"free_negative_start", Constraint::None, {-10, 5}, -4, 0, {-10, 5}},
    // XL stays the typed one, to the bit
    {"reactance_right", Constraint::FixedReactance, {50, -20.000001}, 10, 40, {55, -20.000001}},
    {"reactance_at_zero", Constraint::FixedReactance, {50, 7}, -300, 0, {0, 7}},
    // onto the RL axis at once
    {"resistive_still", Constraint::Resistive, {50, -20}, 0, 0, {50, 0}},
    {"resistive_right", Constraint::Resistive, {50, -20}, 30, -100, {65, 0}},
    // along the ray at 45 degrees: the free point's projection
    {"angle_along", Constraint::FixedAngle, {20, 20}, 20, -40, {30, 30}},
    // never onto the origin: a pixel away at least
    {"angle_to_origin",
     Constraint::FixedAngle,
     {20, 20},
     -1000,
     1000,
     {0.25 * kRoot, 0.25 * kRoot}},
};

class EveryMove : public ::testing::TestWithParam<Move> {};

TEST_P(EveryMove, LandsWhereTheHandTakesIt) {
    const Move& m = GetParam();
    const LoadDrag drag(m.constraint, m.start, kScale);
    const Load at = drag.At(m.dx, m.dy);
    EXPECT_NEAR(at.RL, m.expected.RL, 1e-12);
    EXPECT_NEAR(at.XL, m.expected.XL, 1e-12);
    // Esc: the load the drag began from, as it was.
    EXPECT_EQ(drag.Start(), m.start);
}

INSTANTIATE_TEST_SUITE_P(LoadDrag, EveryMove, ::testing::ValuesIn(kMoves),
                         [](const auto& info) { return std::string(info.param.name); });

// The fixed reactance keeps the typed XL's bits wherever the hand goes.
TEST(LoadDrag, FixedReactanceKeepsItsBits) {
    const Load start{47.3, -0.1 - 0.2};
    const LoadDrag drag(Constraint::FixedReactance, start, kScale);
    for (int dx = -200; dx <= 200; dx += 7)
        for (int dy = -30; dy <= 30; dy += 11)
            EXPECT_EQ(drag.At(dx, dy).XL, start.XL);
}

// The ray keeps the typed angle; the locus is the one through the start.
TEST(LoadDrag, FixedAngleKeepsTheAngle) {
    const Load start{30, -40};
    const LoadDrag drag(Constraint::FixedAngle, start, kScale);
    ASSERT_TRUE(drag.Path());
    for (int step = -100; step <= 300; step += 25) {
        const Load at = drag.At(step, -step);
        EXPECT_NEAR(std::atan2(at.XL, at.RL), std::atan2(-40.0, 30.0), 1e-12) << step;
    }
    // A zero load has no angle: the drag is free.
    const LoadDrag zero(Constraint::FixedAngle, {0, 0}, kScale);
    EXPECT_FALSE(zero.Path());
    EXPECT_EQ(zero.At(4, -8), (Load{2, 2}));
}

// A plot without pixels moves nothing.
TEST(LoadDrag, NoScaleNoMove) {
    const LoadDrag drag(Constraint::None, {50, -20},
                        PixelScaleOf(MapMapping::OfField(kView, 0, 0)));
    EXPECT_EQ(drag.At(100, 100), (Load{50, -20}));
}

} // namespace
