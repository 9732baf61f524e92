// Labels that never cover each other, an obstacle or the plot's edge.
#include <gtest/gtest.h>

#include <cmath>

#include "core/map/LabelPlacement.h"

using namespace potmax::map;

namespace {

const Box kPlot{0, 0, 400, 300};

} // namespace

TEST(PlaceLabels, TakesTheFirstFreePlaceInOrder) {
    struct Case {
        const char* what;
        std::vector<Box> obstacles;
        std::vector<Anchor> anchors;
        std::optional<Box> expected;
    };
    const std::vector<Case> cases = {
        {"first place", {}, {{100, 100}, {200, 200}}, Box{80, 92, 120, 108}},
        {"past the edge", {}, {{390, 150}, {200, 20}}, Box{180, 12, 220, 28}},
        {"on an obstacle", {{180, 10, 220, 30}}, {{200, 20}, {300, 150}}, Box{280, 142, 320, 158}},
        {"within the gap", {{121, 0, 130, 300}}, {{100, 100}}, std::nullopt},
        {"nowhere", {{0, 0, 400, 300}}, {{100, 100}}, std::nullopt},
        {"no places", {}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto placed = PlaceLabels({{40, 16, c.anchors}}, c.obstacles, kPlot, 2.0);
        ASSERT_EQ(placed.size(), 1u) << c.what;
        ASSERT_EQ(placed[0].has_value(), c.expected.has_value()) << c.what;
        if (c.expected) {
            EXPECT_EQ(placed[0]->left, c.expected->left) << c.what;
            EXPECT_EQ(placed[0]->top, c.expected->top) << c.what;
            EXPECT_EQ(placed[0]->right, c.expected->right) << c.what;
            EXPECT_EQ(placed[0]->bottom, c.expected->bottom) << c.what;
        }
    }
}

// Lines are obstacles too, but for the one a label names: a label moves off
// the lines it would cover, and sits on its own.
TEST(PlaceLabels, LinesOtherThanTheirOwnAreObstacles) {
    std::vector<Segment> lines;
    AddPolyline(lines, {{0, 100}, {200, 100}, {400, 120}}, 0); // through the first place
    lines.push_back({{300, 0}, {300, 300}, 1});                // a vertical line
    lines.push_back({{50, 250}, {50, 250}, -1});               // a point: crosses nothing
    struct Case {
        const char* what;
        int owner;
        std::vector<Anchor> anchors;
        std::optional<Box> expected;
    };
    const std::vector<Case> cases = {
        {"another's line", 1, {{100, 100}, {100, 60}}, Box{80, 52, 120, 68}},
        {"within the gap of it", 1, {{100, 109}, {100, 160}}, Box{80, 152, 120, 168}},
        {"its own line", 0, {{100, 100}, {100, 60}}, Box{80, 92, 120, 108}},
        {"no line named", -1, {{100, 100}, {100, 60}}, Box{80, 52, 120, 68}},
        {"a vertical one", 0, {{310, 50}, {330, 50}}, Box{310, 42, 350, 58}},
        {"its own, slanting", 0, {{300, 110}, {250, 200}}, Box{230, 192, 270, 208}},
    };
    for (const Case& c : cases) {
        const auto placed = PlaceLabels({{40, 16, c.anchors, c.owner}}, {}, lines, kPlot, 2.0);
        ASSERT_EQ(placed[0].has_value(), c.expected.has_value()) << c.what;
        if (!c.expected)
            continue;
        EXPECT_EQ(placed[0]->left, c.expected->left) << c.what;
        EXPECT_EQ(placed[0]->top, c.expected->top) << c.what;
        EXPECT_EQ(CountCrossings({*placed[0]}, {c.owner}, lines), 0u) << c.what;
    }
    // What the placing avoids, the count sees: one for each line crossed.
    EXPECT_EQ(CountCrossings({{280, 90, 320, 130}}, {-1}, lines), 2u);
    EXPECT_EQ(CountCrossings({{280, 90, 320, 130}}, {1}, lines), 1u);
    EXPECT_EQ(CountCrossings({{0, 0, 10, 10}}, {-1}, lines), 0u);
    EXPECT_TRUE(Crosses({0, 0, 10, 10}, {{-5, 5}, {15, 5}, -1}));
    EXPECT_FALSE(Crosses({0, 0, 10, 10}, {{-5, 0}, {15, 0}, -1})); // along an edge
    EXPECT_FALSE(Crosses({0, 0, 10, 10}, {{-5, 5}, {-1, 5}, -1})); // short of it
}

// Nine labels all wanting the same spot, as the lines of equal power of a
// far zoom do: each finds another place along its line or none, and no two
// boxes overlap.
TEST(PlaceLabels, CrowdedLabelsNeverOverlap) {
    std::vector<LabelRequest> requests;
    for (int n = 0; n < 9; ++n) {
        LabelRequest r{36, 15, {}};
        for (int k = 0; k < 40; ++k)
            r.anchors.push_back({380.0 - 2.0 * n - k, 150.0 + 3.0 * k});
        requests.push_back(r);
    }
    const std::vector<Box> obstacles = {{370, 140, 390, 160}};
    const auto placed = PlaceLabels(requests, obstacles, kPlot, 1.0);
    std::vector<Box> boxes;
    for (const auto& p : placed)
        if (p)
            boxes.push_back(*p);
    EXPECT_GE(boxes.size(), 5u);
    EXPECT_EQ(CountOverlaps(boxes, obstacles), 0u);
    for (const Box& b : boxes)
        EXPECT_TRUE(b.Inside(kPlot));
}

TEST(AnchorsAlong, RightmostFirstAndShortLinesBare) {
    // A circle of radius 50 round (200, 150), half of it past the right edge.
    std::vector<Anchor> circle;
    for (int n = 0; n <= 360; ++n) {
        const double a = n * 3.14159265358979 / 180.0;
        circle.push_back({200 + 50 * std::cos(a), 150 + 50 * std::sin(a)});
    }
    const Box bounds{0, 0, 230, 300};
    const auto anchors = AnchorsAlong({circle}, bounds, 10.0, 40.0);
    ASSERT_FALSE(anchors.empty());
    for (const Anchor& a : anchors)
        EXPECT_LE(a.x, 230.0);
    for (std::size_t n = 1; n < anchors.size(); ++n)
        EXPECT_GE(anchors[n - 1].x, anchors[n].x);
    // About one anchor every 10 px of the visible ~ 2/3 of 314 px.
    EXPECT_GT(anchors.size(), 15u);
    EXPECT_LT(anchors.size(), 25u);
    // A line of two far points has candidates all along it.
    const auto straight = AnchorsAlong({{{10, 100}, {110, 100}}}, bounds, 10.0, 0.0);
    ASSERT_EQ(straight.size(), 11u);
    EXPECT_EQ(straight.front().x, 110.0);
    EXPECT_EQ(straight.back().x, 10.0);
    // The same circle, too short for its label.
    EXPECT_TRUE(AnchorsAlong({circle}, bounds, 10.0, 400.0).empty());
    // Wholly outside.
    EXPECT_TRUE(AnchorsAlong({circle}, Box{0, 0, 100, 100}, 10.0, 0.0).empty());
}

TEST(CountOverlaps, TouchingIsNotOverlapping) {
    const std::vector<Box> labels = {{0, 0, 10, 10}, {10, 0, 20, 10}, {5, 5, 15, 15}};
    EXPECT_EQ(CountOverlaps(labels, {}), 2u);
    EXPECT_EQ(CountOverlaps(labels, {{100, 100, 110, 110}}), 2u);
    EXPECT_EQ(CountOverlaps(labels, {{0, 10, 5, 20}}), 2u); // touches the first only
    EXPECT_EQ(CountOverlaps(labels, {{0, 9, 5, 20}}), 3u);
}
