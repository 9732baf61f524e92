// What each step of the computation does to the shared record: which slots
// it writes (all others keep their bits), and that the circuit values go
// into the record and come back out unchanged.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <set>
#include <string>

#include "core/CircuitRecord.h"
#include "core/CircuitState.h"
#include "core/LoadPower.h"
#include "core/MaximumSearch.h"
#include "core/PowerGrid.h"
#include "tests/support/RecordSlots.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

using Slots = std::set<std::string>;

// A successful load-power run adds P to this set. A run that ends in NotFinite writes all five
// slots but leaves the result slot alone.
const Slots kSequence = {"OperandA", "OperandB", "ComplexResult", "IL", "VL"};
// With zero total impedance the run stops once the operands are in place, so ComplexResult, IL and
// VL keep their earlier bits.
const Slots kSequenceBeforeItsFirstCall = {"OperandA", "OperandB"};

// The first set is taken by value, so the insert works on a copy and the shared constants stay as
// they are.
Slots With(Slots a, const Slots& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// Replaces the sentinels in the circuit's input slots with a valid circuit; result slots and
// counters keep their sentinels, so a write to them shows.
void Defaults(CircuitState& s) {
    StoreGenerator(s, {100, 50, 20});
    StoreEnteredLoad(s, {50, -20});
    StoreGridSpec(s, {10, 10});
}

struct Step {
    const char* name;
    // Runs before the snapshot, so nothing it stores counts as a write of the step.
    std::function<void(CircuitState&)> prepare; // sets what the step reads
    std::function<void(CircuitState&)> run;     // checks its status too
    // The exact set expected: a slot missing from the changes fails the test just as an extra one
    // does. An empty set means the record must stay untouched.
    Slots writes;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages;
// without it the struct would appear as raw bytes.
void PrintTo(const Step& step, std::ostream* os) { *os << step.name; }

class RecordFootprint : public ::testing::TestWithParam<Step> {};

TEST_P(RecordFootprint, WritesItsSlotsAndNoOther) {
    const Step& step = GetParam();
    CircuitState s;
    FillWithSentinels(s);
    step.prepare(s);
    // The snapshot has to fall between prepare and run. A change is seen by comparing with it, so
    // a slot rewritten with the bits it already held would go unnoticed.
    const RecordSlots before = SlotsOf(s);
    step.run(s);
    EXPECT_EQ(ChangedSlots(before, SlotsOf(s)), step.writes);
}

const auto kNothing = [](CircuitState&) {};

INSTANTIATE_TEST_SUITE_P(
    Steps, RecordFootprint,
    ::testing::Values(
        Step{"StoreGenerator",
             kNothing,
             [](CircuitState& s) {
                 StoreGenerator(s, {100, 50, 20});
             },
             {"E", "Re", "Xe"}},
        Step{"StoreEnteredLoad",
             kNothing,
             [](CircuitState& s) {
                 StoreEnteredLoad(s, {50, -20});
             },
             {"RL", "XL"}},
        Step{"StoreGridSpec",
             kNothing,
             [](CircuitState& s) {
                 StoreGridSpec(s, {300, 10});
             },
             {"N", "k"}},
        // The load power leaves the grid, its maximum and the cursor's load alone.
        Step{"ComputeLoadPower", Defaults,
             [](CircuitState& s) { EXPECT_EQ(ComputeLoadPower(s), ComputeStatus::Ok); },
             With(kSequence, {"P"})},
        Step{"ComputeLoadPower_zero_impedance",
             [](CircuitState& s) {
                 Defaults(s);
                 // Cancels the generator exactly: 50 + (-50) = 0 and 20 + (-20) = 0.
                 StoreEnteredLoad(s, {-50, -20});
             },
             [](CircuitState& s) { EXPECT_EQ(ComputeLoadPower(s), ComputeStatus::ZeroImpedance); },
             kSequenceBeforeItsFirstCall},
        Step{"ComputeLoadPower_too_large",
             [](CircuitState& s) {
                 Defaults(s);
                 // The loop's impedance is 100 + 0j, so the current is 1e198 and VL about 5e199 -
                 // 2e199j, both finite. Their product, near 5e397, overflows a double, which is
                 // why IL and VL are written and P is not.
                 s.E = 1e200;
             },
             [](CircuitState& s) { EXPECT_EQ(ComputeLoadPower(s), ComputeStatus::NotFinite); },
             kSequence},
        // The cursor's load: never P, RL or XL.
        Step{"ComputePowerAtPoint",
             [](CircuitState& s) {
                 Defaults(s);
                 // Differs from the entered load of 50 and -20, which stays in RL and XL.
                 s.RLPoint = 25;
                 s.XLPoint = 5;
             },
             [](CircuitState& s) { EXPECT_EQ(ComputePowerAtPoint(s), ComputeStatus::Ok); },
             With(kSequence, {"PL"})},
        Step{"ComputePowerAtPoint_zero_impedance",
             [](CircuitState& s) {
                 Defaults(s);
                 s.RLPoint = -50;
                 s.XLPoint = -20;
             },
             [](CircuitState& s) {
                 EXPECT_EQ(ComputePowerAtPoint(s), ComputeStatus::ZeroImpedance);
             },
             kSequenceBeforeItsFirstCall},
        // The grid: its cells, the last cell's sequence and the counters.
        Step{"ComputePowerGrid", Defaults,
             [](CircuitState& s) { EXPECT_EQ(ComputePowerGrid(s), ComputeStatus::Ok); },
             With(kSequence, {"PowerGrid", "i", "j"})},
        Step{"ComputePowerGrid_N_refused",
             [](CircuitState& s) {
                 Defaults(s);
                 // The refusal comes before any write, so even the counters i and j keep their
                 // bits.
                 s.N = 0;
             },
             [](CircuitState& s) {
                 EXPECT_EQ(ComputePowerGrid(s), ComputeStatus::InvalidSampleCount);
             },
             {}},
        Step{"FindMaximumPower",
             [](CircuitState& s) {
                 Defaults(s);
                 // The search needs a filled grid. Filling it here keeps the fill's own writes out
                 // of the search's footprint.
                 ASSERT_EQ(ComputePowerGrid(s), ComputeStatus::Ok);
             },
             FindMaximumPower,
             {"Pmax", "iMax", "jMax", "i", "j"}},
        Step{"FindMaximumPower_without_a_grid",
             [](CircuitState& s) { s.PowerGrid.Release(); },
             FindMaximumPower,
             {}},
        Step{"ComputeOptimumLoad",
             [](CircuitState& s) {
                 Defaults(s);
                 // The indices are set by hand, so this step is tested without a grid or a search.
                 s.iMax = 3;
                 s.jMax = 2;
             },
             [](CircuitState& s) { EXPECT_EQ(ComputeOptimumLoad(s), ComputeStatus::Ok); },
             {"RLott", "XLott"}},
        Step{"ComputeOptimumLoad_too_large",
             [](CircuitState& s) {
                 Defaults(s);
                 s.Re = 1e308;
                 // Ten times 1e308 is past the largest double, about 1.8e308. The step must report
                 // NotFinite and leave both RLott and XLott as they were.
                 s.iMax = 10;
             },
             [](CircuitState& s) { EXPECT_EQ(ComputeOptimumLoad(s), ComputeStatus::NotFinite); },
             {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Comparing bits tells -0.0 from 0.0 and lets a NaN equal itself, neither of which == on doubles
// does.
std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// Whatever a reading gave, the computation gets it back to the bit: the
// sign of a zero, a subnormal, an infinity, a NaN.
TEST(CircuitRecord, ValuesComeBackBitForBit) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double tiny = std::numeric_limits<double>::denorm_min();
    // The N values -32768 and 32767 are the ends of the signed 16-bit range. Storing does not
    // judge them; an unusable N is refused only when the grid is computed.
    const Circuit circuits[] = {
        {{100, 50, 20}, {50, -20}, {300, 10}},
        {{-0.0, tiny, -inf}, {nan, 1.2}, {-32768, -0.0}},
        {{1e308, -tiny, 0.1}, {-inf, -0.0}, {32767, nan}},
    };
    for (const Circuit& c : circuits) {
        CircuitState s;
        StoreGenerator(s, c.generator);
        StoreEnteredLoad(s, c.load);
        StoreGridSpec(s, c.grid);
        // Reading starts after all three stores, so a store that overwrote another's slots would
        // show up here.
        const Generator g = GeneratorOf(s);
        const Load load = EnteredLoadOf(s);
        const GridSpec grid = GridSpecOf(s);
        EXPECT_EQ(Bits(g.E), Bits(c.generator.E));
        EXPECT_EQ(Bits(g.Re), Bits(c.generator.Re));
        EXPECT_EQ(Bits(g.Xe), Bits(c.generator.Xe));
        EXPECT_EQ(Bits(load.RL), Bits(c.load.RL));
        EXPECT_EQ(Bits(load.XL), Bits(c.load.XL));
        EXPECT_EQ(grid.N, c.grid.N);
        EXPECT_EQ(Bits(grid.k), Bits(c.grid.k));
    }
}

// A grid handed over leaves none behind, and a later run of the record
// describes a grid of its own.
TEST(GridDescription, MovedFromIsEmpty) {
    CircuitState s;
    s.E = 100;
    s.Re = 50;
    s.Xe = 20;
    s.N = 10;
    s.k = 10;
    ASSERT_EQ(ComputePowerGrid(s), ComputeStatus::Ok);
    GridDescription taken = std::move(s.PowerGrid);
    EXPECT_TRUE(taken.Exists());
    // N = 10 gives samples 0 to 10, hence 11 per side.
    EXPECT_EQ(taken.Side(), 11u);
    // The fill itself records a maximum; FindMaximumPower has not run here.
    EXPECT_TRUE(taken.RecordedMaximum().has_value());
    EXPECT_FALSE(s.PowerGrid.Exists());
    EXPECT_EQ(s.PowerGrid.Side(), 0u);
    EXPECT_FALSE(s.PowerGrid.RecordedMaximum().has_value());
    // Only N changes; E, Re, Xe and k stay, so any difference between the two grids comes from N.
    s.N = 12;
    ASSERT_EQ(ComputePowerGrid(s), ComputeStatus::Ok);
    EXPECT_EQ(s.PowerGrid.Side(), 13u);
    EXPECT_EQ(taken.Side(), 11u);
    // The same indices must give different powers for N = 12 and N = 10. If the moved grid still
    // depended on the record, both calls would return the same value.
    EXPECT_NE(s.PowerGrid.At(1, 4), taken.At(1, 4));
}

} // namespace
