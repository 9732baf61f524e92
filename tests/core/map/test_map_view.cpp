#include <gtest/gtest.h>

#include "core/map/MapView.h"

using namespace potmax;
using namespace potmax::map;

namespace {

const Circuit kDefaults{{100, 50, 20}, {50, -20}, {300, 10}};

void ExpectArea(const MapArea& a, const MapArea& b) {
    EXPECT_EQ(a.rlMin, b.rlMin);
    EXPECT_EQ(a.rlMax, b.rlMax);
    EXPECT_EQ(a.xlMin, b.xlMin);
    EXPECT_EQ(a.xlMax, b.xlMax);
}

} // namespace

TEST(MapViewState, ThePlaneIsTheGeneratorsImpedanceAndK) {
    Circuit other = kDefaults;
    other.load = {10, 10};
    other.generator.E = 5;
    other.grid.N = 20;
    EXPECT_TRUE(SamePlane(kDefaults, other));
    for (auto change :
         {+[](Circuit& c) { c.generator.Re = 51; }, +[](Circuit& c) { c.generator.Xe = -20; },
          +[](Circuit& c) { c.grid.k = 2; }}) {
        Circuit moved = kDefaults;
        change(moved);
        EXPECT_FALSE(SamePlane(kDefaults, moved));
    }
}

TEST(MapViewState, TheFirstViewHasItsMarginAndItsScale) {
    ExpectArea(HomeArea(kDefaults, false, 600, 300), {-20, 520, -216, 216});
    // 540 ohm across 600 pixels: 0.9 ohm a pixel, down too.
    ExpectArea(HomeArea(kDefaults, true, 600, 600), {-20, 520, -270, 270});
    ExpectArea(HomeArea(kDefaults, true, 0, 0), {-20, 520, -216, 216}); // not laid out yet
}

TEST(MapViewState, TheUsersZoomStopsAtWhatCanBeDrawn) {
    const ViewState home{{-20, 520, -216, 216}, true, true};
    const ViewState panned = MovedByUser(home, ViewAxis::RL, -60, 480);
    ExpectArea(panned.area, {-60, 480, -216, 216});
    EXPECT_FALSE(panned.home);
    EXPECT_TRUE(panned.set);
    // Narrower than the double can tell: not taken, and no longer home.
    const ViewState deep = MovedByUser(home, ViewAxis::XL, 1.0, 1.0 + 1e-12);
    ExpectArea(deep.area, home.area);
    EXPECT_FALSE(deep.home);
    EXPECT_FALSE(Shows(deep.area, ViewAxis::XL, 1.0, 1.0 + 1e-12));
    // From a range that could not be drawn either, any range is taken.
    const ViewState lost{{-20, 520, 5, 5}, true, false};
    ExpectArea(MovedByUser(lost, ViewAxis::XL, 7, 7).area, {-20, 520, 7, 7});
    EXPECT_TRUE(Shows(panned.area, ViewAxis::RL, -60, 480));
    EXPECT_FALSE(Shows(panned.area, ViewAxis::XL, -60, 480));
}

TEST(MapViewState, ANewSizeRefitsTheFirstViewOrKeepsTheScale) {
    const MapArea first = HomeArea(kDefaults, true, 600, 600);
    EXPECT_FALSE(Refitted({first, false, true}, kDefaults, true, 600, 300));
    // The first view follows the plot's shape.
    const auto home = Refitted({first, true, true}, kDefaults, true, 1200, 600);
    ASSERT_TRUE(home);
    ExpectArea(*home, HomeArea(kDefaults, true, 1200, 600));
    // Zoomed: the same ohm per pixel across, XL to match.
    const auto zoomed = Refitted({{0, 100, -50, 50}, true, false}, kDefaults, true, 500, 250);
    ASSERT_TRUE(zoomed);
    ExpectArea(*zoomed, {0, 100, -25, 25});
    // Without equal scale a zoomed view stays; so does one already in shape.
    EXPECT_FALSE(Refitted({{0, 100, -50, 50}, true, false}, kDefaults, false, 500, 250));
    EXPECT_FALSE(Refitted({{0, 100, -25, 25}, true, false}, kDefaults, true, 500, 250));
    EXPECT_FALSE(Refitted({first, true, true}, kDefaults, true, 600, 600));
}
