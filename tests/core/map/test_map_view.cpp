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
    const ViewState home{{-20, 520, -216, 216}, true, true, {}};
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
    const ViewState lost{{-20, 520, 5, 5}, true, false, {}};
    ExpectArea(MovedByUser(lost, ViewAxis::XL, 7, 7).area, {-20, 520, 7, 7});
    EXPECT_TRUE(Shows(panned.area, ViewAxis::RL, -60, 480));
    EXPECT_FALSE(Shows(panned.area, ViewAxis::XL, -60, 480));
}

TEST(MapViewState, ANewSizeRefitsTheFirstViewOrKeepsTheScale) {
    const MapArea first = HomeArea(kDefaults, true, 600, 600);
    EXPECT_FALSE(Refitted({first, false, true, {}}, kDefaults, true, {0, 0, 600, 300}));
    // The first view follows the plot's shape.
    const auto home = Refitted({first, true, true, {}}, kDefaults, true, {0, 0, 1200, 600});
    ASSERT_TRUE(home);
    ExpectArea(*home, HomeArea(kDefaults, true, 1200, 600));
    // Zoomed: the same ohm per pixel across, XL to match.
    const auto zoomed =
        Refitted({{0, 100, -50, 50}, true, false, {}}, kDefaults, true, {0, 0, 500, 250});
    ASSERT_TRUE(zoomed);
    ExpectArea(*zoomed, {0, 100, -25, 25});
    // Without equal scale a zoomed view stays; so does one already in shape.
    EXPECT_FALSE(
        Refitted({{0, 100, -50, 50}, true, false, {}}, kDefaults, false, {0, 0, 500, 250}));
    EXPECT_FALSE(Refitted({{0, 100, -25, 25}, true, false, {}}, kDefaults, true, {0, 0, 500, 250}));
    EXPECT_FALSE(Refitted({first, true, true, {}}, kDefaults, true, {0, 0, 600, 600}));
}

// The first view with equal scale: a plot wider than the area shows more of
// the loads that exist, not of RL < 0; a taller one more of XL both ways.
TEST(MapViewState, TheFirstViewShowsNoMoreOfRLBelowZeroThanItsMargin) {
    struct {
        Circuit circuit;
        double width, height;
        MapArea view;
    } const cases[] = {
        // Xe = 0: 40 ohm wide, 80 tall with the margins 43.2 and 86.4, on a
        // plot twice as wide as tall: 0.216 ohm a pixel, the width to the right.
        {{{12, 4, 0}, {2, 0}, {300, 10}}, 800, 400, {-1.6, -1.6 + 172.8, -43.2, 43.2}},
        // Xe = -30: 400 ohm wide, 600 tall, 1.296 ohm a pixel.
        {{{100, 40, -30}, {40, 30}, {300, 10}}, 1000, 500, {-16, -16 + 1296, -324, 324}},
        // Wider than the plot: XL grows both ways.
        {{{100, 50, 20}, {50, -20}, {300, 10}}, 540, 540, {-20, 520, -270, 270}},
    };
    for (const auto& c : cases) {
        const MapArea v = HomeArea(c.circuit, true, c.width, c.height);
        EXPECT_DOUBLE_EQ(v.rlMin, c.view.rlMin) << c.circuit.generator.Xe;
        EXPECT_DOUBLE_EQ(v.rlMax, c.view.rlMax) << c.circuit.generator.Xe;
        EXPECT_DOUBLE_EQ(v.xlMin, c.view.xlMin) << c.circuit.generator.Xe;
        EXPECT_DOUBLE_EQ(v.xlMax, c.view.xlMax) << c.circuit.generator.Xe;
        // One ohm as long on both axes.
        EXPECT_DOUBLE_EQ((v.rlMax - v.rlMin) / c.width, (v.xlMax - v.xlMin) / c.height);
    }
}

// The wheel about a point that stays put: the load under it stays under it,
// however many notches, and in the same place when the plot's margins move.
TEST(MapViewState, TheWheelKeepsTheLoadUnderThePointer) {
    const MapMapping m{{-20, 520, -216, 216}, 540, 432, {100, 10, 540, 432}};
    const ScreenPoint at{231, 387};
    const Load under = m.ToLoad(at);
    ViewState view{m.area, true, true, {}};
    for (double notches : {1.0, 1.0, 3.0, 0.5, -2.0, 110.0, -40.0}) {
        view = ZoomedAbout(view, {view.area, 540, 432, m.box}, at, notches);
        const MapMapping now{view.area, 540, 432, m.box};
        EXPECT_NEAR(now.ScreenX(under.RL), at.x, 1e-3) << notches;
        EXPECT_NEAR(now.ScreenY(under.XL), at.y, 1e-3) << notches;
        EXPECT_FALSE(view.home);
        EXPECT_NEAR(now.RLPerPixel() / now.XLPerPixel(), 1.0, 1e-6);
    }
    // The tick labels widen the left margin by four pixels: the load keeps
    // its place on the screen, at the same ohm per pixel.
    const ScreenBox moved{104, 10, 536, 432};
    const auto refitted = Refitted(view, kDefaults, true, moved);
    ASSERT_TRUE(refitted);
    const MapMapping after{*refitted, 536, 432, moved};
    EXPECT_NEAR(after.ScreenX(under.RL), at.x, 1e-3);
    EXPECT_NEAR(after.ScreenY(under.XL), at.y, 1e-3);
    EXPECT_NEAR(after.RLPerPixel() / view.pin->rlPerPixel, 1.0, 1e-9);
    // A drag lets the load go.
    EXPECT_FALSE(MovedByUser(view, ViewAxis::RL, 0, 1).pin);
    // Past what can be drawn the zoom stops.
    const ViewState deep = ZoomedAbout(view, {view.area, 540, 432, m.box}, at, 400);
    ExpectArea(deep.area, view.area);
}
