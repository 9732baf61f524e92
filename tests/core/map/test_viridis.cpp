// Colour steps of the map: 256 steps over 0 .. top, whatever the size of top.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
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

// An image's rows coloured on the pool are each row's own colours, its
// padding untouched, for images of one row, of rows shorter than a chunk and
// of more rows than a chunk holds.
TEST(Viridis, FieldRowsColouredIntoAnImage) {
    struct Case {
        std::size_t width, height;
    };
    for (const Case c : {Case{1, 1}, Case{7, 1}, Case{3, 5000}, Case{20000, 3}, Case{301, 257}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        std::vector<double> field(c.width * c.height);
        for (std::size_t n = 0; n < field.size(); ++n)
            field[n] = n % 7 == 6 ? std::numeric_limits<double>::quiet_NaN()
                                  : static_cast<double>(n % 1013) / 20.0;
        const std::size_t stride = c.width * sizeof(Argb) + 12;
        std::vector<unsigned char> image(stride * c.height, 0xab);
        ColourFieldRows(field.data(), c.width, c.height, 50.0, image.data(), stride);
        std::vector<Argb> row(c.width);
        std::size_t wrongRows = 0, touchedPadding = 0;
        for (std::size_t r = 0; r < c.height; ++r) {
            ColourField(field.data() + r * c.width, c.width, 50.0, row.data());
            wrongRows +=
                std::memcmp(image.data() + r * stride, row.data(), c.width * sizeof(Argb)) != 0;
            for (std::size_t b = c.width * sizeof(Argb); b < stride; ++b)
                touchedPadding += image[r * stride + b] != 0xab;
        }
        EXPECT_EQ(wrongRows, 0u);
        EXPECT_EQ(touchedPadding, 0u);
    }
}

// From the smallest power in view to the largest: powers that agree in all
// but their last digits still take the whole table, and the same values as
// from 0 when the bottom is 0.
TEST(Viridis, StepsOverAViewsOwnRange) {
    const double bottom = 49.999999999, top = 49.999999999 + 4e-10;
    EXPECT_EQ(ColourStep(bottom, bottom, top), 0);
    EXPECT_EQ(ColourStep(top, bottom, top), 255);
    EXPECT_NEAR(ColourStep(bottom + 2e-10, bottom, top), 128, 1);
    EXPECT_EQ(ColourStep(bottom - 1.0, bottom, top), 0); // below: the first step
    EXPECT_EQ(ColourStep(std::numeric_limits<double>::quiet_NaN(), bottom, top), -1);
    std::vector<double> values;
    for (int n = 0; n < 256; ++n) // the middle of each step
        values.push_back(bottom + (top - bottom) * (n + 0.5) / 256.0);
    values.push_back(std::numeric_limits<double>::quiet_NaN());
    std::vector<Argb> out(values.size());
    ColourField(values.data(), values.size(), bottom, top, out.data());
    // Every colour of the table (some of its neighbouring steps round alike).
    const auto distinct = [](std::vector<Argb> colours) {
        std::sort(colours.begin(), colours.end());
        return std::unique(colours.begin(), colours.end()) - colours.begin();
    };
    EXPECT_EQ(distinct({out.begin(), out.end() - 1}),
              distinct({ViridisTable().begin(), ViridisTable().end()}));
    EXPECT_EQ(out.back(), kNoPowerColour);
    // The rows' colouring takes the same range.
    std::vector<unsigned char> image(values.size() * sizeof(Argb));
    ColourFieldRows(values.data(), values.size(), 1, bottom, top, image.data(), image.size());
    EXPECT_EQ(std::memcmp(image.data(), out.data(), image.size()), 0);
    // From 0, the bits of the colouring from 0.
    std::vector<Argb> fromZero(values.size()), plain(values.size());
    ColourFieldRows(values.data(), values.size(), 1, 0.0, 60.0,
                    reinterpret_cast<unsigned char*>(fromZero.data()), image.size());
    ColourField(values.data(), values.size(), 60.0, plain.data());
    EXPECT_EQ(fromZero, plain);
}
