// Colour steps of the map: 256 steps over 0 .. top, whatever the size of top.
#include <gtest/gtest.h>

#include <limits>

#include "core/map/Viridis.h"

using namespace potmax::map;

TEST(Viridis, StepsOverZeroToTopAtEveryScale) {
    struct Case {
        const char* what;
        double top;
    };
    const Case cases[] = {
        {"watts", 50.0},
        {"huge", 1e300},
        {"tiny", 1e-300},
        {"subnormal: 256 / top overflows", 1e-310},
        {"the smallest double", std::numeric_limits<double>::denorm_min() * 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColourStep(0.0, c.top), 0) << c.what;
        EXPECT_EQ(ColourStep(c.top, c.top), 255) << c.what;
        // 256 / top is rounded: half of top may land just below step 128.
        EXPECT_NEAR(ColourStep(c.top / 2, c.top), 128, 1) << c.what;
        EXPECT_EQ(ColourStep(std::numeric_limits<double>::quiet_NaN(), c.top), -1) << c.what;
    }
}
