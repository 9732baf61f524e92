// The tops of the curves' axes: the next round value, so that a curve that
// changes a little keeps its axis.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/map/AxisTop.h"

using potmax::map::AxisTop;

namespace {

TEST(AxisTop, NextRoundValue) {
    const struct {
        double value, top;
    } cases[] = {{3.38, 4},   {4, 4},           {4.0001, 5},       {102, 120},
                 {1, 1},      {0.0012, 0.0012}, {0.00121, 0.0015}, {8.1, 10},
                 {9.99, 10},  {1e300, 1e300},   {2.4e-7, 2.5e-7},  {61, 80},
                 {1000, 1000}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(AxisTop(c.value), c.top) << c.value;
        EXPECT_GE(AxisTop(c.value), c.value) << c.value;
    }
}

// Never below the value, never above it by more than a quarter and a bit.
TEST(AxisTop, HoldsTheValueClosely) {
    for (double v = 1e-6; v < 1e6; v *= 1.0137) {
        const double top = AxisTop(v);
        EXPECT_GE(top, v);
        EXPECT_LE(top, 1.34 * v) << v;
    }
}

TEST(AxisTop, NotANumberOrNotPositive) {
    EXPECT_EQ(AxisTop(0.0), 0.0);
    EXPECT_EQ(AxisTop(-3.0), -3.0);
    EXPECT_TRUE(std::isnan(AxisTop(std::nan(""))));
    EXPECT_EQ(AxisTop(HUGE_VAL), HUGE_VAL);
}

} // namespace
