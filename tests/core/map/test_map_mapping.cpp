#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/map/MapMapping.h"
#include "core/map/PowerField.h"

using namespace potmax;
using namespace potmax::map;

namespace {

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The default circuit's first view on a plot of 612 x 488 logical pixels
// whose box starts a row above the rect, as the axes put it; device pixels
// at the ratios a screen has.
struct RatioCase {
    const char* name;
    double ratio;
};
const RatioCase kRatios[] = {{"ratio 1", 1.0}, {"ratio 2", 2.0}, {"ratio 1.25", 1.25}};

MapMapping Mapping(double ratio) {
    const ScreenBox box{83, 17, 612, 488};
    return {{-20.8, 520.8, -216.4, 216.4},
            static_cast<std::size_t>(std::lround(box.width * ratio)),
            static_cast<std::size_t>(std::lround(box.height * ratio)),
            box};
}

} // namespace

TEST(MapMapping, TheAreasCornersAreTheBoxsCorners) {
    const MapMapping m = Mapping(2.0);
    const ScreenPoint topLeft = m.ToScreen({m.area.rlMin, m.area.xlMax});
    const ScreenPoint bottomRight = m.ToScreen({m.area.rlMax, m.area.xlMin});
    EXPECT_EQ(topLeft.x, 83.0);
    EXPECT_EQ(topLeft.y, 17.0);
    EXPECT_EQ(bottomRight.x, 83.0 + 612.0);
    EXPECT_EQ(bottomRight.y, 17.0 + 488.0);
    // And back, to the rounding of the sums.
    const Load back = m.ToLoad({300.25, 111.5});
    const ScreenPoint again = m.ToScreen(back);
    EXPECT_NEAR(again.x, 300.25, 1e-9);
    EXPECT_NEAR(again.y, 111.5, 1e-9);
    // XL grows upwards.
    EXPECT_GT(m.ToLoad({100, 20}).XL, m.ToLoad({100, 400}).XL);
}

// A logical pixel's corner is a device pixel's corner: at ratio 2 the
// pointer on logical pixel k is on device pixel 2k, never on 2k - 1 by a
// rounding of k / width * columns.
TEST(MapMapping, LogicalPixelsStartOnTheirDevicePixels) {
    for (const RatioCase& rc : kRatios) {
        SCOPED_TRACE(rc.name);
        const MapMapping m = Mapping(rc.ratio);
        for (int k = 0; k < 612; ++k) {
            const auto at = m.PixelAt({83.0 + k, 17.0 + (k % 488)});
            ASSERT_TRUE(at) << k;
            EXPECT_EQ(at->col, static_cast<std::size_t>(std::floor(k * rc.ratio))) << k;
            EXPECT_EQ(at->row, static_cast<std::size_t>(std::floor((k % 488) * rc.ratio))) << k;
        }
    }
}

TEST(MapMapping, OffTheFieldIsNoPixelAndTheNearestIsOnItsEdge) {
    const MapMapping m = Mapping(2.0);
    for (const ScreenPoint off : {ScreenPoint{82.9, 100}, ScreenPoint{83 + 612, 100},
                                  ScreenPoint{100, 16.99}, ScreenPoint{100, 17 + 488}})
        EXPECT_FALSE(m.PixelAt(off)) << off.x << ", " << off.y;
    EXPECT_EQ(m.NearestPixel({0, 1000}).col, 0u);
    EXPECT_EQ(m.NearestPixel({0, 1000}).row, m.rows - 1);
    EXPECT_EQ(m.NearestPixel({5000, -5}).col, m.columns - 1);
    EXPECT_EQ(m.NearestPixel({5000, -5}).row, 0u);
    const auto inside = m.PixelAt({300.7, 200.2});
    ASSERT_TRUE(inside);
    EXPECT_EQ(m.NearestPixel({300.7, 200.2}).col, inside->col);
    EXPECT_EQ(m.NearestPixel({300.7, 200.2}).row, inside->row);
}

// What is read under a point is what the field computed for the pixel there,
// to the bit, and that pixel's centre lies in it on the screen.
TEST(MapMapping, TheLoadUnderAPointIsTheFieldsSample) {
    const Generator g{100, 50, 20};
    for (const RatioCase& rc : kRatios) {
        SCOPED_TRACE(rc.name);
        const MapMapping m = Mapping(rc.ratio);
        std::vector<double> field;
        ComputePowerField(g, m.area, m.columns, m.rows, field, 1);
        for (const ScreenPoint p :
             {ScreenPoint{83, 17}, ScreenPoint{137, 229}, ScreenPoint{137.5, 229.5},
              ScreenPoint{694.9, 504.9}, ScreenPoint{401.3, 88.8}}) {
            const auto pixel = m.PixelAt(p);
            ASSERT_TRUE(pixel) << p.x << ", " << p.y;
            const Load load = m.CentreOf(*pixel);
            const double sampled = field[pixel->row * m.columns + pixel->col];
            EXPECT_TRUE(SameBits(MapPower(g, load), sampled)) << p.x << ", " << p.y;
            const ScreenPoint centre = m.ToScreen(load);
            const double side = 1.0 / rc.ratio;
            EXPECT_LE(std::fabs(centre.x - (83 + (pixel->col + 0.5) * m.box.width / m.columns)),
                      1e-9);
            EXPECT_LT(std::fabs(centre.x - p.x), side);
            EXPECT_LT(std::fabs(centre.y - p.y), side);
        }
    }
}
