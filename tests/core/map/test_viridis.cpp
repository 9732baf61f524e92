// Colour steps of the map: 256 steps over 0 .. top, whatever the size of top.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/map/Viridis.h"

using namespace potmax::map;

// Pins single values first, then the bulk path: ColourStep is checked at zero, top, the middle and
// NaN for tops of very different size, and ColourField must then give the colour that ColourStep
// picks for each value. The second test proves agreement only, so the steps themselves rest on the
// first.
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
        // Scaling by 256 / top would put top itself at 256, one past the last step, so the end of
        // the range has to land on 255.
        EXPECT_EQ(ColourStep(c.top, c.top), 255) << c.what;
        // 256 / top is rounded: half of top may land just below step 128.
        EXPECT_NEAR(ColourStep(c.top / 2, c.top), 128, 1) << c.what;
        EXPECT_EQ(ColourStep(std::numeric_limits<double>::quiet_NaN(), c.top), -1) << c.what;
    }
}

// The whole field's colours are those of each value's own step.
TEST(Viridis, FieldColoursFollowTheSteps) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<double> values = {0.0,
                                        -0.0,
                                        1e-300,
                                        0.5,
                                        12.5,
                                        49.99,
                                        50.0,
                                        50.1,
                                        1e10,
                                        inf,
                                        -inf,
                                        -3.0,
                                        std::numeric_limits<double>::quiet_NaN(),
                                        25.0,
                                        7.0};
    // The same values fall differently under each top: 12.5 is a quarter of 50 but beyond 3, and
    // 1e-310 is below every positive value listed, even 1e-300.
    for (double top : {50.0, 1e-310, 3.0}) {
        std::vector<Argb> out(values.size());
        ColourField(values.data(), values.size(), top, out.data());
        for (std::size_t n = 0; n < values.size(); ++n) {
            // A negative step means no colour in the table, so it is tested before the cast, which
            // would turn -1 into a huge index.
            const int step = ColourStep(values[n], top);
            EXPECT_EQ(out[n],
                      step < 0 ? kNoPowerColour : ViridisTable()[static_cast<std::size_t>(step)])
                << values[n] << " on " << top;
        }
    }
}
