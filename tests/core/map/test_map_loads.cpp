// The map's side of the constraints and of the grid: the stretch of a locus
// in view, the grid's own loads and whether a grid belongs to a circuit, and
// the gaps a line leaves under labels.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/CircuitState.h"
#include "core/GridRun.h"
#include "core/MaximumSearch.h"
#include "core/PowerGrid.h"
#include "core/map/GridLoads.h"
#include "core/map/LineGaps.h"
#include "core/map/LocusSpan.h"
#include "core/map/MapFigures.h"
#include "core/optimum/Constraint.h"

using namespace potmax;
using namespace potmax::map;
using optimum::CaseOf;
using optimum::Constraint;

namespace {

optimum::Locus LocusOf(Constraint constraint, double RL, double XL) {
    return *CaseOf(constraint).locus({RL, XL});
}

} // namespace

TEST(LocusSpan, TheVisibleStretchOfALocus) {
    const MapArea area{0, 500, -200, 200};
    const auto line = VisibleSpan(LocusOf(Constraint::FixedReactance, 50, -20), area);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->from, 0);
    EXPECT_EQ(line->to, 500);
    // Out of view above.
    EXPECT_FALSE(VisibleSpan(LocusOf(Constraint::FixedReactance, 50, 300), area));
    // The ray through 3 + j4 leaves at the top, XL = 200, |ZL| = 250.
    const auto ray = VisibleSpan(LocusOf(Constraint::FixedAngle, 3, 4), area);
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray->from, 0);
    EXPECT_DOUBLE_EQ(ray->to, 250);
    // A view that starts to the right of the origin cuts the ray's start.
    const auto cut = VisibleSpan(LocusOf(Constraint::FixedAngle, 3, 4), {30, 60, 0, 400});
    ASSERT_TRUE(cut);
    EXPECT_DOUBLE_EQ(cut->from, 50);
    EXPECT_DOUBLE_EQ(cut->to, 100);
    // Pointing left of RL = 0, nothing of it is in view.
    EXPECT_FALSE(VisibleSpan(LocusOf(Constraint::FixedAngle, -3, 4), area));
}

// A whole line runs both ways: its stretch in view starts before its origin,
// and a load on it has the signed t.
TEST(LocusSpan, AWholeLineBothWays) {
    const MapArea area{0, 500, -200, 200};
    const optimum::Locus vertical{{80, 0}, {0, 1}, -std::numeric_limits<double>::infinity()};
    const auto span = VisibleSpan(vertical, area);
    ASSERT_TRUE(span);
    EXPECT_EQ(span->from, -200);
    EXPECT_EQ(span->to, 200);
    EXPECT_EQ(vertical.ParameterOf({80, -35}), -35);
    EXPECT_EQ(vertical.At(-35).XL, -35);
    // The same line as a ray from its origin keeps only its upper half.
    const optimum::Locus ray{{80, 0}, {0, 1}};
    EXPECT_EQ(VisibleSpan(ray, area)->from, 0);
    EXPECT_EQ(ray.ParameterOf({80, 35}), 35);
    // Out of view to the right.
    EXPECT_FALSE(VisibleSpan(optimum::Locus{{600, 0}, {0, 1}, vertical.tMin}, area));
}

// The dots are the grid's own loads: each cell of a real fill holds the
// power of the dot at its place, and the ring sits on the cell of the maximum.
TEST(GridLoads, TheGridsOwnLoadsAndItsOptimum) {
    for (Integer N : {Integer(1), Integer(5), Integer(40)}) {
        SCOPED_TRACE(N);
        CircuitState s;
        s.E = 100;
        s.Re = 50;
        s.Xe = -30;
        s.k = 3;
        s.N = N;
        ASSERT_EQ(ComputePowerGrid(s), ComputeStatus::Ok);
        FindMaximumPower(s);
        const auto run = DescribeGridRun(s);
        ASSERT_TRUE(run);
        const GridLoadSet set = GridLoads(*run);
        const auto side = static_cast<std::size_t>(N + 1);
        ASSERT_EQ(set.loads.size(), side * side);
        for (std::size_t i = 0; i < side; ++i)
            for (std::size_t j = 0; j < side; ++j) {
                const Load p = set.loads[i * side + j];
                EXPECT_EQ(*LoadPower({100, 50, -30}, p), s.PowerGrid.At(i, j));
            }
        const Load top = set.loads[std::size_t(run->iMax) * side + std::size_t(run->jMax)];
        EXPECT_EQ(set.optimum.RL, top.RL);
        EXPECT_EQ(set.optimum.XL, top.XL);
        EXPECT_NEAR(set.optimum.RL, run->optimum.RL, 1e-12 * 150);
        EXPECT_NEAR(set.optimum.XL, run->optimum.XL, 1e-12 * 90);
        // Corners of the area: 0 .. k Re, -k Xe .. k Xe.
        EXPECT_EQ(set.loads.front().RL, 0);
        EXPECT_EQ(set.loads.back().RL, 150);
        EXPECT_EQ(set.loads.front().XL, 90);
        EXPECT_EQ(set.loads.back().XL, -90);
    }
    GridRun wide;
    wide.generator = {100, 50, 20};
    wide.grid = {Integer(kMostGridDots + 1), 10};
    EXPECT_TRUE(GridLoads(wide).loads.empty());
    wide.grid.N = kMostGridDots;
    EXPECT_EQ(GridLoads(wide).loads.size(), 41u * 41u);
}

// The generator and k make the plane; N only how finely it was sampled, and
// the typed load is not part of the grid at all.
TEST(GridLoads, OnlyTheRunsOwnCircuit) {
    GridRun run;
    run.generator = {100, 50, 20};
    run.grid = {300, 10};
    const Circuit same{{100, 50, 20}, {50, -20}, {300, 10}};
    EXPECT_TRUE(GridOfCircuit(run, same));
    for (const Circuit& other : {Circuit{{200, 50, 20}, {50, -20}, {300, 10}},
                                 Circuit{{100, 51, 20}, {50, -20}, {300, 10}},
                                 Circuit{{100, 50, -20}, {50, -20}, {300, 10}},
                                 Circuit{{100, 50, 20}, {50, -20}, {300, 3}}})
        EXPECT_FALSE(GridOfCircuit(run, other));
    EXPECT_TRUE(GridOfCircuit(run, {{100, 50, 20}, {7, 7}, {20, 10}}));
}

// A line under labels: the parts between them, in order, overlapping boxes
// merged; a box it only touches or misses leaves it whole.
TEST(LineGaps, PartsOutsideTheBoxes) {
    const auto parts = PartsOutside({0, 0}, {10, 0}, {{6, -1, 8, 1}, {2, -1, 4, 1}, {3, -1, 5, 1}});
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_DOUBLE_EQ(parts[0].from, 0.0);
    EXPECT_DOUBLE_EQ(parts[0].to, 0.2);
    EXPECT_DOUBLE_EQ(parts[1].from, 0.5);
    EXPECT_DOUBLE_EQ(parts[1].to, 0.6);
    EXPECT_DOUBLE_EQ(parts[2].from, 0.8);
    EXPECT_DOUBLE_EQ(parts[2].to, 1.0);
    const auto touched = PartsOutside({0, 0}, {10, 0}, {{2, 0, 4, 1}, {20, -1, 30, 1}});
    ASSERT_EQ(touched.size(), 1u);
    EXPECT_EQ(touched[0].from, 0.0);
    EXPECT_EQ(touched[0].to, 1.0);
    // Vertical, starting inside a box, and a box holding all of it.
    const auto vertical = PartsOutside({5, 0}, {5, 10}, {{4, -1, 6, 5}});
    ASSERT_EQ(vertical.size(), 1u);
    EXPECT_DOUBLE_EQ(vertical[0].from, 0.5);
    EXPECT_TRUE(PartsOutside({5, 0}, {5, 10}, {{0, -1, 10, 11}}).empty());
}

// A polyline under labels that break it: the pieces between them, each with
// the points it keeps, and none of a single point.
TEST(LineGaps, PolylineOutsideTheBoxes) {
    const std::vector<Anchor> line = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const auto whole = PolylineOutside(line, {});
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0].size(), 4u);
    // A box over the first corner: the line starts again down the second side.
    const auto cut = PolylineOutside(line, {{8, -1, 12, 2}});
    ASSERT_EQ(cut.size(), 2u);
    ASSERT_EQ(cut[0].size(), 2u);
    EXPECT_DOUBLE_EQ(cut[0][1].x, 8.0);
    EXPECT_DOUBLE_EQ(cut[1][0].x, 10.0);
    EXPECT_DOUBLE_EQ(cut[1][0].y, 2.0);
    EXPECT_EQ(cut[1].size(), 3u);
    // Two boxes on the last side, one over the start.
    const auto three = PolylineOutside(line, {{-1, -1, 1, 1}, {2, 9, 3, 11}, {6, 9, 7, 11}});
    ASSERT_EQ(three.size(), 3u);
    EXPECT_DOUBLE_EQ(three[0].front().x, 1.0);
    EXPECT_DOUBLE_EQ(three[1].front().x, 6.0);
    EXPECT_DOUBLE_EQ(three[1].back().x, 3.0);
    EXPECT_DOUBLE_EQ(three[2].back().x, 0.0);
    // A box over all of it leaves nothing.
    EXPECT_TRUE(PolylineOutside(line, {{-1, -1, 11, 11}}).empty());
}
