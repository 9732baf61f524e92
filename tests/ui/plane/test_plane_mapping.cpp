/*
 * Checks how plane coordinates become pixels and back, and which plane point the marker of a grid
 * cell gets. Two tables of named cases run through kPlot and MarkerCentre, while the plain tests
 * cover axis direction, the inverse mapping, other corners and non-finite input. Finite results
 * are compared with exact equality, so the expected expressions must keep multiplying before
 * dividing: regrouping one can change its last bit.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "ui/plane/MarkerCentre.h"
#include "ui/plane/PlaneMapping.h"

namespace potmax {
namespace {

// The plot area: corners (0, 100) and (100, 0) on 773 x 653 pixels.
const PlaneMapping kPlot(0, 100, 100, 0, 773, 653);

// A plane point, its continuous position and the pixel that holds it, which is the position
// rounded down. For (10, 45), 10 * 773 / 100 = 77.3 and 55 * 653 / 100 = 359.15 give pixel 77,359.
struct PointCase {
    const char* name;
    double x, y;
    double column, row; // continuous
    int pixelColumn, pixelRow;
};

// Shown by ctest in place of a byte dump of the case.
void PrintTo(const PointCase& c, std::ostream* os) {
    *os << c.name << ": (" << c.x << ", " << c.y << ") at pixel " << c.pixelColumn << ","
        << c.pixelRow;
}

class PlanePoints : public ::testing::TestWithParam<PointCase> {};

TEST_P(PlanePoints, LieAtTheirPixels) {
    const PointCase& c = GetParam();
    EXPECT_EQ(kPlot.Column(c.x), c.column);
    EXPECT_EQ(kPlot.Row(c.y), c.row);
    EXPECT_EQ(kPlot.PixelColumn(c.x), c.pixelColumn);
    EXPECT_EQ(kPlot.PixelRow(c.y), c.pixelRow);
}

// Rounding goes towards minus infinity: -77.3 lands in pixel -78, where truncation would give -77.
// The lambda makes each case name a test name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Plot, PlanePoints,
    ::testing::Values(PointCase{"TopLeft", 0, 100, 0, 0, 0, 0},
                      // The corner pixel just outside the drawing area.
                      PointCase{"BottomRight", 100, 0, 773, 653, 773, 653},
                      PointCase{"Marker", 10, 45, 10 * 773.0 / 100, 55 * 653.0 / 100, 77, 359},
                      PointCase{"CentreLine", 50, 50, 386.5, 326.5, 386, 326},
                      PointCase{"LeftTickEnd", 0.2, 95, 0.2 * 773 / 100, 5 * 653.0 / 100, 1, 32},
                      PointCase{"BottomTickEnd", 95, 0.5, 95 * 773.0 / 100, 99.5 * 653 / 100, 734,
                                649},
                      PointCase{"OutsideRoundsDown", -10, 110, -77.3, -65.3, -78, -66}),
    [](const ::testing::TestParamInfo<PointCase>& info) { return std::string(info.param.name); });

TEST(PlaneMapping, YGrowsUpwards) {
    EXPECT_LT(kPlot.Row(60), kPlot.Row(40));
    EXPECT_LT(kPlot.Column(40), kPlot.Column(60));
}

// A pixel index maps to the pixel's left or top edge, not its middle: X(77) is about 9.96, so a
// point at x = 10 does not come back exactly.
TEST(PlaneMapping, PixelsMapBackToThePlane) {
    EXPECT_EQ(kPlot.X(0), 0.0);
    EXPECT_EQ(kPlot.Y(0), 100.0);
    EXPECT_EQ(kPlot.X(773), 100.0);
    EXPECT_EQ(kPlot.Y(653), 0.0);
    EXPECT_EQ(kPlot.X(77), 77 * 100.0 / 773);
    EXPECT_EQ(kPlot.Y(359), 100 - 359 * 100.0 / 653);
}

TEST(PlaneMapping, OtherCornersAndOrigins) {
    // A pixel system and one with y downwards from 20.
    const PlaneMapping pixels(0, 0, 200, 100, 200, 100);
    EXPECT_EQ(pixels.Column(13), 13.0);
    EXPECT_EQ(pixels.Row(7), 7.0);
    const PlaneMapping shifted(-50, 20, 50, 70, 400, 100);
    // Row 45 is (45 - 20) * 100 / 50 = 50, and pixel column 100 is x = -50 + 100 * 100 / 400 =
    // -25.
    EXPECT_EQ(shifted.Column(0), 200.0);
    EXPECT_EQ(shifted.Row(45), 50.0);
    EXPECT_EQ(shifted.X(100), -25.0);
    EXPECT_EQ(shifted.Y(100), 70.0);
}

TEST(PlaneMapping, RadiiFollowTheHorizontalAxis) {
    EXPECT_EQ(kPlot.HorizontalPixels(0.8), 0.8 * 773 / 100);
    // Corners given right to left keep lengths positive.
    const PlaneMapping mirrored(100, 100, 0, 0, 773, 653);
    EXPECT_EQ(mirrored.HorizontalPixels(0.8), 0.8 * 773 / 100);
}

TEST(PlaneMapping, NonFinitePointsStayFarOutside) {
    const double inf = std::numeric_limits<double>::infinity();
    // Converting an infinity or NaN straight to an integer is undefined in C++, so the mapping
    // must settle on a far pixel itself; NaN goes to the negative side.
    EXPECT_LT(kPlot.PixelColumn(-inf), -1000000);
    EXPECT_GT(kPlot.PixelColumn(inf), 1000000);
    EXPECT_LT(kPlot.PixelRow(std::numeric_limits<double>::quiet_NaN()), -1000000);
}

// The cell indices become percentages of N: cell (30, 135) of 300 gives x = 30 * 100 / 300 = 10
// and y = 135 * 100 / 300 = 45.
struct MarkerCase {
    const char* name;
    Integer iMax, jMax, N;
    float x, y;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MarkerCase.
void PrintTo(const MarkerCase& c, std::ostream* os) {
    *os << c.name << ": cell (" << c.iMax << ", " << c.jMax << ") of N = " << c.N << " at (" << c.x
        << ", " << c.y << ")";
}

class MarkerCentres : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(MarkerCentres, AreTheGridCellsPlanePoints) {
    const MarkerCase& c = GetParam();
    const MarkerPoint centre = MarkerCentre(c.iMax, c.jMax, c.N);
    EXPECT_EQ(centre.x, c.x);
    EXPECT_EQ(centre.y, c.y);
    // Drawn as Doubles: the single-precision value, not the exact quotient.
    const double drawnX = centre.x;
    EXPECT_EQ(drawnX, static_cast<double>(c.x));
}

// 327 * 100 = 32700 still fits a signed 16-bit integer, whose limit is 32767, and 328 * 100 =
// 32800 does not, so these neighbours show whether the product is formed in a wider type.
INSTANTIATE_TEST_SUITE_P(
    Grid, MarkerCentres,
    ::testing::Values(MarkerCase{"Defaults", 30, 135, 300, 10.0f, 45.0f},
                      MarkerCase{"TopEdge", 0, 300, 300, 0.0f, 100.0f}, // Xe = 0
                      MarkerCase{"LargestSixteenBitProduct", 327, 327, 327, 100.0f, 100.0f},
                      // Beyond 16 bits: 328 * 100 and 32766 * 100.
                      MarkerCase{"Index328", 328, 164, 328, 100.0f, 50.0f},
                      MarkerCase{"LargestN", 32766, 16383, 32766, 100.0f, 50.0f},
                      MarkerCase{"LargeDefaults", 3000, 13500, 30000, 10.0f, 45.0f},
                      // Single precision of a quotient that is not whole.
                      MarkerCase{"Thirds", 1, 2, 3, static_cast<float>(100.0 / 3),
                                 static_cast<float>(200.0 / 3)}),
    [](const ::testing::TestParamInfo<MarkerCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace potmax
