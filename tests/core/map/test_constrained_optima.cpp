// The optima under a constraint: the closed forms against a fine search of
// the load-power sequence along each line of loads, the cases that have no
// optimum, the efficiency and the grid's own loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/CircuitState.h"
#include "core/GridRun.h"
#include "core/MaximumSearch.h"
#include "core/PowerGrid.h"
#include "core/map/ConstrainedOptima.h"
#include "core/map/GridLoads.h"
#include "core/map/LineGaps.h"
#include "core/map/MapFigures.h"

using namespace potmax;
using namespace potmax::map;

namespace {

struct Circuit {
    const char* name;
    MapCircuit c;
    double RL, XL; // the typed load
};

const Circuit kCircuits[] = {
    {"defaults, XL = -Xe", {100, 50, 20}, 50, -20},
    {"capacitive generator", {100, 50, -30}, 50, -20},
    {"capacitive, load XL = -Xe", {230, 8, -30}, 20, 30},
    {"resistive generator", {100, 50, 0}, 25, 40},
    {"load on the RL axis", {100, 50, 20}, 80, 0},
    {"small Re, inductive load", {12, 0.5, 3}, 2, 7},
    {"large impedances", {1e3, 1e4, 2e4}, 1e3, -5e3},
    {"capacitive load angle", {10, 0.01, 5}, 1, -3},
};

double PowerOnLoad(const MapCircuit& c, LoadPoint p) {
    const auto power = LoadPower(c, p.RL, p.XL);
    return power ? *power : -std::numeric_limits<double>::infinity();
}

struct SearchResult {
    double t = 0.0;
    double power = 0.0;
};

// The largest power along the locus: 200 001 samples over 0..reach, then a
// golden-section search between the neighbours of the best sample.
SearchResult SearchAlong(const MapCircuit& c, const Locus& locus, double reach) {
    constexpr int kSamples = 200000;
    const double step = reach / kSamples;
    SearchResult best{0.0, PowerOnLoad(c, locus.At(0.0))};
    for (int n = 1; n <= kSamples; ++n) {
        const double t = step * n;
        const double p = PowerOnLoad(c, locus.At(t));
        if (p > best.power)
            best = {t, p};
    }
    double a = std::max(0.0, best.t - step), b = best.t + step;
    const double g = (std::sqrt(5.0) - 1.0) / 2.0;
    for (int n = 0; n < 200 && b - a > 1e-15 * b; ++n) {
        const double x1 = b - g * (b - a), x2 = a + g * (b - a);
        if (PowerOnLoad(c, locus.At(x1)) < PowerOnLoad(c, locus.At(x2)))
            a = x1;
        else
            b = x2;
    }
    const double t = (a + b) / 2.0;
    const double p = PowerOnLoad(c, locus.At(t));
    return p > best.power ? SearchResult{t, p} : best;
}

double Reach(const Circuit& k) {
    return 20.0 * std::max({k.c.Re, std::fabs(k.c.Xe), std::fabs(k.RL), std::fabs(k.XL)});
}

const Constraint kConstraints[] = {Constraint::FixedReactance, Constraint::Resistive,
                                   Constraint::FixedAngle};

const char* NameOf(Constraint constraint) {
    switch (constraint) {
        case Constraint::FixedReactance:
            return "fixed reactance";
        case Constraint::Resistive:
            return "resistive";
        case Constraint::FixedAngle:
            return "fixed angle";
        case Constraint::None:
            break;
    }
    return "none";
}

} // namespace

// Each closed form against the search along its own locus, to 1e-9 of the
// power; the load where the search found it lies where the power is flat,
// so it agrees only to about the square root of the power's rounding.
TEST(ConstrainedOptima, ClosedFormsAgreeWithASearchAlongTheLocus) {
    std::printf("%-28s %-16s %14s %14s %14s %10s\n", "circuit", "constraint", "RL", "XL",
                "P closed", "rel. diff");
    for (const Circuit& k : kCircuits)
        for (Constraint constraint : kConstraints) {
            SCOPED_TRACE(std::string(k.name) + ", " + NameOf(constraint));
            const ConstrainedOptimum o = ConstrainedOptimumOf(constraint, k.c, k.RL, k.XL);
            ASSERT_TRUE(o.Exists());
            const auto locus = LocusOf(constraint, k.RL, k.XL);
            ASSERT_TRUE(locus);
            const SearchResult s = SearchAlong(k.c, *locus, Reach(k));
            const double diff = (s.power - o.power) / o.power;
            std::printf("%-28s %-16s %14.8g %14.8g %14.10g %10.2e\n", k.name, NameOf(constraint),
                        o.load.RL, o.load.XL, o.power, diff);
            EXPECT_LE(std::fabs(diff), 1e-9);
            const LoadPoint found = locus->At(s.t);
            const double size = std::hypot(o.load.RL, o.load.XL);
            EXPECT_NEAR(found.RL, o.load.RL, 1e-5 * size);
            EXPECT_NEAR(found.XL, o.load.XL, 1e-5 * size);
            // The optimum is a load of the locus, with the power of its load.
            EXPECT_NEAR(PowerOnLoad(k.c, o.load), o.power, 1e-12 * o.power);
            const auto pmax = TheoreticalMaximum(k.c);
            EXPECT_LE(o.power, *pmax * (1 + 1e-15));
            EXPECT_DOUBLE_EQ(o.share, o.power / *pmax);
            EXPECT_DOUBLE_EQ(o.efficiency, o.load.RL / (k.c.Re + o.load.RL));
        }
}

TEST(ConstrainedOptima, TheLociAsTheTextbookDrawsThem) {
    const auto line = LocusOf(Constraint::FixedReactance, 80, -35);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->At(12.5).RL, 12.5);
    EXPECT_EQ(line->At(12.5).XL, -35);
    const auto axis = LocusOf(Constraint::Resistive, 80, -35);
    ASSERT_TRUE(axis);
    EXPECT_EQ(axis->At(7).RL, 7);
    EXPECT_EQ(axis->At(7).XL, 0);
    // The ray passes through the typed load, 3 - j4 at 5 ohm.
    const auto ray = LocusOf(Constraint::FixedAngle, 3, -4);
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray->At(5).RL, 3);
    EXPECT_EQ(ray->At(5).XL, -4);
    EXPECT_FALSE(LocusOf(Constraint::FixedAngle, 0, 0));
    EXPECT_FALSE(LocusOf(Constraint::None, 50, -20));
}

TEST(ConstrainedOptima, TheVisibleStretchOfALocus) {
    const MapArea area{0, 500, -200, 200};
    const auto line = VisibleSpan(*LocusOf(Constraint::FixedReactance, 50, -20), area);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->from, 0);
    EXPECT_EQ(line->to, 500);
    // Out of view above.
    EXPECT_FALSE(VisibleSpan(*LocusOf(Constraint::FixedReactance, 50, 300), area));
    // The ray through 3 + j4 leaves at the top, XL = 200, |ZL| = 250.
    const auto ray = VisibleSpan(*LocusOf(Constraint::FixedAngle, 3, 4), area);
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray->from, 0);
    EXPECT_DOUBLE_EQ(ray->to, 250);
    // A view that starts to the right of the origin cuts the ray's start.
    const auto cut = VisibleSpan(*LocusOf(Constraint::FixedAngle, 3, 4), {30, 60, 0, 400});
    ASSERT_TRUE(cut);
    EXPECT_DOUBLE_EQ(cut->from, 50);
    EXPECT_DOUBLE_EQ(cut->to, 100);
    // Pointing left of RL = 0, nothing of it is in view.
    EXPECT_FALSE(VisibleSpan(*LocusOf(Constraint::FixedAngle, -3, 4), area));
}

// Where a constraint leaves the free optimum reachable, it finds it exactly.
TEST(ConstrainedOptima, TheFreeOptimumWhereTheConstraintAllowsIt) {
    const MapCircuit c{100, 50, 20};
    const double pmax = *TheoreticalMaximum(c);
    const ConstrainedOptimum conjugate =
        ConstrainedOptimumOf(Constraint::FixedReactance, c, 7, -20);
    EXPECT_EQ(conjugate.load.RL, 50);
    EXPECT_EQ(conjugate.load.XL, -20);
    EXPECT_EQ(conjugate.power, pmax);
    EXPECT_EQ(conjugate.share, 1.0);
    EXPECT_EQ(conjugate.efficiency, 0.5);

    const ConstrainedOptimum resistive =
        ConstrainedOptimumOf(Constraint::Resistive, {100, 50, 0}, 1, 1);
    EXPECT_EQ(resistive.load.RL, 50);
    EXPECT_EQ(resistive.load.XL, 0);
    EXPECT_EQ(resistive.power, 50);

    const ConstrainedOptimum free = ConstrainedOptimumOf(Constraint::None, c, 1, 1);
    EXPECT_EQ(free.load.RL, 50);
    EXPECT_EQ(free.load.XL, -20);
    EXPECT_EQ(free.power, pmax);

    // The typed load at the conjugate's angle: the ray runs through it.
    const ConstrainedOptimum ray = ConstrainedOptimumOf(Constraint::FixedAngle, c, 5, -2);
    EXPECT_NEAR(ray.load.RL, 50, 1e-12);
    EXPECT_NEAR(ray.load.XL, -20, 1e-12);
    EXPECT_NEAR(ray.power, pmax, 1e-12);

    // The default circuit's figures, as the guide writes them.
    const ConstrainedOptimum d = ConstrainedOptimumOf(Constraint::Resistive, c, 50, -20);
    EXPECT_NEAR(d.load.RL, 53.851648, 1e-6); // |Ze|
    EXPECT_NEAR(d.power, 48.145601, 1e-6);
}

TEST(ConstrainedOptima, CasesWithoutAnOptimum) {
    struct Case {
        const char* name;
        Constraint constraint;
        MapCircuit c;
        double RL, XL;
        NoOptimum reason;
    } const cases[] = {
        {"Re = 0, fixed reactance",
         Constraint::FixedReactance,
         {100, 0, 20},
         50,
         -20,
         NoOptimum::ReNotPositive},
        {"Re < 0, resistive",
         Constraint::Resistive,
         {100, -5, 20},
         50,
         -20,
         NoOptimum::ReNotPositive},
        {"Re < 0, angle", Constraint::FixedAngle, {100, -5, 20}, 50, -20, NoOptimum::ReNotPositive},
        {"Re = 0, none", Constraint::None, {100, 0, 20}, 50, -20, NoOptimum::ReNotPositive},
        {"zero load", Constraint::FixedAngle, {100, 50, 20}, 0, 0, NoOptimum::ZeroLoad},
        {"pure reactance", Constraint::FixedAngle, {100, 50, 20}, 0, 30, NoOptimum::NoActivePower},
        {"negative resistance",
         Constraint::FixedAngle,
         {100, 50, 20},
         -5,
         30,
         NoOptimum::NoActivePower},
        {"E too large", Constraint::Resistive, {1e200, 50, 20}, 50, -20, NoOptimum::TooLarge},
        {"E too large, angle",
         Constraint::FixedAngle,
         {1e200, 50, 20},
         30,
         40,
         NoOptimum::TooLarge},
        // 2 (Re + RL) overflows though P itself, 5e-305 W, would not.
        {"reactance too large",
         Constraint::FixedReactance,
         {100, 50, 20},
         50,
         1e308,
         NoOptimum::TooLarge},
        {"generator reactance too large",
         Constraint::Resistive,
         {100, 50, 1e308},
         50,
         0,
         NoOptimum::TooLarge},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const ConstrainedOptimum o = ConstrainedOptimumOf(k.constraint, k.c, k.RL, k.XL);
        EXPECT_FALSE(o.Exists());
        EXPECT_EQ(o.reason, k.reason);
    }
    // A huge typed load still has an angle: 45 degrees.
    const ConstrainedOptimum huge =
        ConstrainedOptimumOf(Constraint::FixedAngle, {100, 50, 20}, 1e308, 1e308);
    ASSERT_TRUE(huge.Exists());
    EXPECT_NEAR(huge.load.RL, std::sqrt(2900.0 / 2.0), 1e-12);
    // A zero E still has its optimum load, at no power.
    const ConstrainedOptimum dark = ConstrainedOptimumOf(Constraint::Resistive, {0, 50, 20}, 5, 5);
    ASSERT_TRUE(dark.Exists());
    EXPECT_EQ(dark.power, 0.0);
    EXPECT_EQ(dark.share, 0.0);
}

TEST(Efficiency, ShareOfTheGeneratorsPower) {
    EXPECT_EQ(*Efficiency(50, 50), 0.5);
    EXPECT_EQ(*Efficiency(50, 150), 0.75);
    EXPECT_EQ(*Efficiency(50, 450), 0.9);
    EXPECT_EQ(*Efficiency(0, 450), 1.0);
    EXPECT_EQ(*Efficiency(50, 0), 0.0);
    EXPECT_FALSE(Efficiency(-5, 50));  // the generator is not passive
    EXPECT_FALSE(Efficiency(50, -10)); // nor the load
    EXPECT_FALSE(Efficiency(0, 0));    // nothing flows
    for (int percent : {50, 75, 90}) {
        const double RL = EfficiencyResistance(50, percent);
        EXPECT_EQ(*Efficiency(50, RL) * 100.0, percent) << percent;
    }
    EXPECT_DOUBLE_EQ(*LoadAngleDegrees(50, -50), -45.0);
    EXPECT_DOUBLE_EQ(*LoadAngleDegrees(0, 5), 90.0);
    EXPECT_FALSE(LoadAngleDegrees(0, 0));
    EXPECT_EQ(EfficiencyResistance(50, 50), 50);
    EXPECT_EQ(EfficiencyResistance(50, 75), 150);
    EXPECT_EQ(EfficiencyResistance(50, 90), 450);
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
                const LoadPoint p = set.loads[i * side + j];
                EXPECT_EQ(*LoadPower({100, 50, -30}, p.RL, p.XL), s.PowerGrid.At(i, j));
            }
        const LoadPoint top = set.loads[std::size_t(run->iMax) * side + std::size_t(run->jMax)];
        EXPECT_EQ(set.optimum.RL, top.RL);
        EXPECT_EQ(set.optimum.XL, top.XL);
        EXPECT_NEAR(set.optimum.RL, run->RLott, 1e-12 * 150);
        EXPECT_NEAR(set.optimum.XL, run->XLott, 1e-12 * 90);
        // Corners of the area: 0 .. k Re, -k Xe .. k Xe.
        EXPECT_EQ(set.loads.front().RL, 0);
        EXPECT_EQ(set.loads.back().RL, 150);
        EXPECT_EQ(set.loads.front().XL, 90);
        EXPECT_EQ(set.loads.back().XL, -90);
    }
    GridRun wide;
    wide.k = 10;
    wide.Re = 50;
    wide.Xe = 20;
    wide.N = kMostGridDots + 1;
    EXPECT_TRUE(GridLoads(wide).loads.empty());
    wide.N = kMostGridDots;
    EXPECT_EQ(GridLoads(wide).loads.size(), 41u * 41u);
}

TEST(GridLoads, OnlyTheRunsOwnCircuit) {
    GridRun run;
    run.E = 100;
    run.Re = 50;
    run.Xe = 20;
    run.k = 10;
    EXPECT_TRUE(RunOfCircuit(run, 100, 50, 20, 10));
    EXPECT_FALSE(RunOfCircuit(run, 200, 50, 20, 10));
    EXPECT_FALSE(RunOfCircuit(run, 100, 51, 20, 10));
    EXPECT_FALSE(RunOfCircuit(run, 100, 50, -20, 10));
    EXPECT_FALSE(RunOfCircuit(run, 100, 50, 20, 3));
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
