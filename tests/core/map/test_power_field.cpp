#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/LoadPower.h"
#include "core/map/MapFigures.h"
#include "core/map/MapView.h"
#include "core/map/PowerField.h"
#include "core/optimum/Optimum.h"

using namespace potmax;
using namespace potmax::map;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The map's value of one load as the load-power sequence defines it.
double Expected(const Generator& c, double RL, double XL) {
    const LoadPowerResult r = LoadPowerOf(c, {RL, XL});
    if (r.status != ComputeStatus::Ok || r.P() < 0.0)
        return std::numeric_limits<double>::quiet_NaN();
    return r.P();
}

// Same bits, or both NaN.
::testing::AssertionResult SameValue(double expected, double actual) {
    if (std::isnan(expected) && std::isnan(actual))
        return ::testing::AssertionSuccess();
    if (std::bit_cast<std::uint64_t>(expected) == std::bit_cast<std::uint64_t>(actual))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << expected << ", got " << actual;
}

struct FieldCase {
    const char* name;
    Generator circuit;
    MapArea area;
};

const FieldCase kCases[] = {
    {"defaults", {100, 50, 20}, {0, 500, -200, 200}},
    {"capacitive generator", {100, 50, -30}, {0, 500, -300, 300}},
    {"resistive generator", {100, 50, 0}, {0, 500, -500, 500}},
    {"no generator resistance", {100, 0, 20}, {0, 200, -200, 200}},
    {"negative resistance", {100, -50, 20}, {0, 500, -200, 200}},
    {"panned left of RL = 0", {100, 50, 20}, {-300, 200, -200, 200}},
    {"around the zero impedance", {100, -1, -1}, {0, 2, -2, 0}},
    {"huge voltage", {1e200, 50, 20}, {0, 500, -200, 200}},
    {"tiny window", {230, 4.7, 1.3}, {4.7, 4.7 + 1e-8, -1.3, -1.3 + 1e-8}},
    {"overflowing loads", {100, 1e300, 1e300}, {0, 1e308, -1e308, 1e308}},
    {"infinite voltage", {kInf, 50, 20}, {0, 500, -200, 200}},
    // The middle row is XL = 1e10 exactly: there the real power is about 1 W
    // and the reactive one overflows, so the load has no power.
    {"reactive power out of range", {1e150, 1, -1e10}, {0, 2e-300, 1e10 - 1, 1e10 + 1}},
};

} // namespace

TEST(PowerField, EveryPixelIsTheLoadPowerSequenceAtItsCentre) {
    for (const FieldCase& fc : kCases) {
        SCOPED_TRACE(fc.name);
        const std::size_t width = 41, height = 29;
        // Each width where the processor has it (one pixel at a time elsewhere).
        for (FieldVariant v :
             {FieldVariant::Best, FieldVariant::Scalar, FieldVariant::Avx2, FieldVariant::Avx512}) {
            SCOPED_TRACE(static_cast<int>(v));
            std::vector<double> field;
            ComputePowerField(fc.circuit, fc.area, width, height, field, 1, v);
            ASSERT_EQ(field.size(), width * height);
            const MapMapping m = MapMapping::OfField(fc.area, width, height);
            for (std::size_t row = 0; row < height; ++row)
                for (std::size_t col = 0; col < width; ++col) {
                    const double RL = m.CentreRL(col);
                    const double XL = m.CentreXL(row);
                    ASSERT_TRUE(SameValue(Expected(fc.circuit, RL, XL), field[row * width + col]))
                        << "row " << row << " col " << col;
                    ASSERT_TRUE(
                        SameValue(Expected(fc.circuit, RL, XL), MapPower(fc.circuit, {RL, XL})));
                }
        }
    }
}

TEST(PowerField, ThreadsGiveTheSameBitsAsOneThread) {
    const Generator c{100, 50, 20};
    const MapArea area{-100, 500, -200, 200};
    std::vector<double> one, many;
    ComputePowerField(c, area, 997, 613, one, 1);
    ComputePowerField(c, area, 997, 613, many, 0);
    ASSERT_EQ(one.size(), many.size());
    const MapMapping m = MapMapping::OfField(area, 997, 613);
    for (std::size_t n = 0; n < one.size(); ++n) {
        ASSERT_TRUE(SameValue(one[n], many[n])) << n;
        ASSERT_TRUE(SameValue(Expected(c, m.CentreRL(n % 997), m.CentreXL(n / 997)), many[n])) << n;
    }
    // Left of RL = 0 the power is negative, so the map shows none there.
    EXPECT_TRUE(std::isnan(one[0]));
    EXPECT_FALSE(std::isnan(one[996]));
}

TEST(PowerField, PixelCentresRunRightwardsAndDownwards) {
    const MapMapping m = MapMapping::OfField({0, 10, -4, 4}, 10, 8);
    EXPECT_EQ(m.CentreRL(0), 0.5);
    EXPECT_EQ(m.CentreRL(9), 9.5);
    EXPECT_EQ(m.CentreXL(0), 3.5); // the top row: the largest XL
    EXPECT_EQ(m.CentreXL(7), -3.5);
    // One pixel across: its centre is the end itself, exactly.
    const MapMapping line = MapMapping::OfField({50, 50, -20, -20}, 1, 1);
    EXPECT_EQ(line.CentreRL(0), 50.0);
    EXPECT_EQ(line.CentreXL(0), -20.0);
}

TEST(PowerField, ZeroTotalImpedanceHasNoPower) {
    // The centre pixel of a 3 x 3 map over -1..1 is the load 0 + j0.
    const Generator c{100, 0, 0};
    std::vector<double> field;
    ComputePowerField(c, {-1, 1, -1, 1}, 3, 3, field, 1);
    EXPECT_TRUE(std::isnan(field[4]));
    EXPECT_TRUE(std::isnan(MapPower(c, {0, 0})));
    EXPECT_TRUE(std::isnan(MapPower({100, 50, 20}, {-50, -20})));
    EXPECT_EQ(MapPower({100, 50, 20}, {50, -20}), 50.0);
}

TEST(MapView, InitialAreaNeverCollapses) {
    struct {
        double Re, Xe, k;
        MapArea area;
    } const cases[] = {
        {50, 20, 10, {0, 500, -200, 200}}, {50, -30, 10, {0, 500, -300, 300}},
        {50, 0, 10, {0, 500, -500, 500}},  {0, 20, 10, {0, 200, -200, 200}},
        {-50, -20, 2, {0, 100, -40, 40}},  {50, 20, 0.5, {0, 25, -10, 10}},
    };
    for (const auto& c : cases) {
        const MapArea a = InitialArea({0, c.Re, c.Xe}, c.k);
        EXPECT_EQ(a.rlMin, c.area.rlMin);
        EXPECT_EQ(a.rlMax, c.area.rlMax) << c.Re << " " << c.Xe;
        EXPECT_EQ(a.xlMin, c.area.xlMin) << c.Re << " " << c.Xe;
        EXPECT_EQ(a.xlMax, c.area.xlMax);
    }
}

// One ohm as long on both axes: the area fits one way and is centred the
// other, at every shape of the plot.
TEST(MapView, EqualScaleViewHoldsTheAreaCentred) {
    struct {
        MapArea area;
        double width, height;
        MapArea view;
    } const cases[] = {
        {{0, 500, -200, 200}, 500, 800, {0, 500, -400, 400}},      // a tall plot
        {{0, 500, -200, 200}, 500, 200, {-250, 750, -200, 200}},   // a wide one
        {{0, 500, -200, 200}, 1000, 200, {-750, 1250, -200, 200}}, // wider
        {{0, 500, -500, 500}, 500, 500, {-250, 750, -500, 500}},
        {{0, 100, -40, 40}, 100, 80, {0, 100, -40, 40}}, // already equal
        {{0, 100, -40, 40}, 0, 80, {0, 100, -40, 40}},   // no plot yet
    };
    for (const auto& c : cases) {
        const MapArea v = EqualScaleView(c.area, c.width, c.height);
        EXPECT_EQ(v.rlMin, c.view.rlMin);
        EXPECT_EQ(v.rlMax, c.view.rlMax);
        EXPECT_EQ(v.xlMin, c.view.xlMin);
        EXPECT_EQ(v.xlMax, c.view.xlMax);
    }
    const MapArea m = WithMargin({0, 500, -200, 200}, 0.04);
    EXPECT_EQ(m.rlMin, -20.0);
    EXPECT_EQ(m.rlMax, 520.0);
    EXPECT_EQ(m.xlMin, -216.0);
    EXPECT_EQ(m.xlMax, 216.0);
    // A wider window: the same ohm per pixel across, more of XL shown.
    const MapArea k = KeepHorizontalScale({0, 500, -100, 100}, 500, 300);
    EXPECT_EQ(k.rlMin, 0.0);
    EXPECT_EQ(k.rlMax, 500.0);
    EXPECT_EQ(k.xlMin, -150.0);
    EXPECT_EQ(k.xlMax, 150.0);
}

TEST(MapView, DrawableRanges) {
    struct {
        double lower, upper;
        bool drawable;
    } const cases[] = {
        {0, 500, true},          {-1e-10, 1e-10, false},   {0, 2e-9, true},
        {1e6, 1e6 + 2e-3, true}, {1e6, 1e6 + 5e-4, false}, {-5e11, 5e11, true},
        {-6e11, 6e11, false},    {0, kInf, false},         {std::nan(""), 1, false},
        {5, 5, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DrawableRange(c.lower, c.upper), c.drawable) << c.lower << " " << c.upper;
}

TEST(MapFigures, PanelFiguresOfTheDefaults) {
    GridRun run;
    run.generator = {100, 50, 0};
    run.Pmax = 49.5;
    const MapFigures f = ComputeMapFigures({{100, 50, 20}, {100, -20}, {}}, run);
    ASSERT_TRUE(f.theoryDefined);
    EXPECT_EQ(f.rlOptimum, 50.0);
    EXPECT_EQ(f.xlOptimum, -20.0);
    EXPECT_EQ(f.pmaxTheory, 50.0);
    ASSERT_TRUE(f.loadPower);
    EXPECT_EQ(*f.loadPower, Expected({100, 50, 20}, 100, -20));
    EXPECT_NEAR(*f.loadPower, 100.0 * 100.0 / (150.0 * 150.0) * 100.0, 1e-12);
    EXPECT_NEAR(*f.loadPercent, *f.loadPower / 50.0 * 100.0, 1e-12);
    EXPECT_NEAR(*f.efficiency, 100.0 / 150.0, 1e-15);
    EXPECT_NEAR(*f.gridDifferencePercent, -1.0, 1e-12);
}

TEST(MapFigures, NoMaximumWithoutAPositiveResistance) {
    for (double Re : {0.0, -50.0}) {
        const MapFigures f = ComputeMapFigures({{100, Re, 20}, {50, -20}, {}}, GridRun{});
        EXPECT_FALSE(f.theoryDefined) << Re;
        EXPECT_FALSE(f.loadPercent);
        EXPECT_FALSE(f.gridDifferencePercent);
        EXPECT_FALSE(optimum::TheoreticalMaximum({100, Re, 20}));
    }
    // A grid of another circuit is measured against its own maximum.
    GridRun run;
    run.generator = {10, 5, 0};
    run.Pmax = 4.5;
    EXPECT_NEAR(*ComputeMapFigures({{100, -50, 20}, {50, -20}, {}}, run).gridDifferencePercent,
                -10.0, 1e-12);
    // The load at the zero impedance has no power and no efficiency.
    const MapFigures f = ComputeMapFigures({{100, -50, 20}, {50, -20}, {}}, std::nullopt);
    EXPECT_FALSE(f.loadPower);
    EXPECT_FALSE(f.efficiency);
    EXPECT_EQ(f.load, LoadOutcome::ZeroImpedance);
}

// Each missing figure with its own cause: a zero impedance only when it is
// zero, numbers past a double's range named as such, a generator with a
// negative resistance as not passive, and no efficiency for it.
TEST(MapFigures, CausesNamedTruly) {
    struct {
        const char* what;
        Generator c;
        double RL, XL;
        Theory theory;
        LoadOutcome load;
        bool efficiency;
    } const cases[] = {
        {"defaults", {100, 50, 20}, 50, -20, Theory::Defined, LoadOutcome::Ok, true},
        {"E = 1e155", {1e155, 50, 20}, 50, -20, Theory::TooLarge, LoadOutcome::Ok, true},
        {"E = 1.5e154", {1.5e154, 50, 20}, 50, -20, Theory::TooLarge, LoadOutcome::Ok, true},
        {"E = 1e308", {1e308, 50, 20}, 50, -20, Theory::TooLarge, LoadOutcome::TooLarge, true},
        {"huge load", {100, 50, 20}, 1e308, -1e308, Theory::Defined, LoadOutcome::TooLarge, true},
        {"tiny impedance",
         {100, 1e-200, 0},
         0,
         1e-200,
         Theory::Defined,
         LoadOutcome::TooSmall,
         true},
        {"zero impedance",
         {100, 0, 20},
         0,
         -20,
         Theory::NoMaximum,
         LoadOutcome::ZeroImpedance,
         false},
        {"Re < 0", {100, -5, 20}, 50, -20, Theory::NotPassive, LoadOutcome::Ok, false},
    };
    for (const auto& c : cases) {
        const MapFigures f = ComputeMapFigures({c.c, {c.RL, c.XL}, {}}, std::nullopt);
        EXPECT_EQ(f.theory, c.theory) << c.what;
        EXPECT_EQ(f.theoryDefined, c.theory == Theory::Defined) << c.what;
        EXPECT_EQ(f.load, c.load) << c.what;
        EXPECT_EQ(f.loadPower.has_value(), c.load == LoadOutcome::Ok) << c.what;
        EXPECT_EQ(f.efficiency.has_value(), c.efficiency) << c.what;
    }
}

// The smallest power of a field, past its NaNs; 0 for a field of none.
TEST(PowerField, SmallestPowerPassesOverNaN) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> field(200000, 7.0);
    field[0] = nan;
    field[123456] = 2.5;
    field[199999] = nan;
    EXPECT_EQ(SmallestPower(field), 2.5);
    EXPECT_EQ(SmallestPower(std::vector<double>(10, nan)), 0.0);
    EXPECT_EQ(SmallestPower({}), 0.0);
    EXPECT_EQ(SmallestPower({nan, 0.0, 3.0}), 0.0);
}
