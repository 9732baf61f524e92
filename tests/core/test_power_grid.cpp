/*
 * Checks the table of load powers computed over a square range of resistances and reactances. Row
 * i stands for the resistance i * k * Re / N and column j for the reactance (j - N/2) * k * Xe /
 * (N/2), so a grid has N + 1 cells a side. Cells are compared with the single-load calculation,
 * with hand values and with a separate reference fill. Other tests cover what a fill leaves in the
 * record and which inputs it refuses.
 */
#include <gtest/gtest.h>

#include "CircuitFixtures.h"
#include "core/CircuitRecord.h"
#include "core/LoadPower.h"
#include "core/PowerGrid.h"
#include "tests/oracle/ReferenceFill.h"

using namespace potmax;
using potmax::test::SetDefaults;

namespace {

// Power on one load by the sequence itself.
double PowerOn(const CircuitState& like, double rl, double xl) {
    // The check is EXPECT because ASSERT returns without a value and cannot be used in a function
    // that returns double.
    const LoadPowerResult r = LoadPowerOf(GeneratorOf(like), {rl, xl});
    EXPECT_EQ(r.status, ComputeStatus::Ok);
    return r.P();
}

} // namespace

TEST(PowerGrid, DefaultGridCells) {
    CircuitState s;
    SetDefaults(s);
    ASSERT_EQ(ComputePowerGrid(s), ComputeStatus::Ok);
    ASSERT_EQ(s.PowerGrid.Side(), 301u);
    // With N = 300 and k = 10 the resistance step is 500/300, so row 30 is 50 ohm; the reactance
    // step is 200/150, so column 135 is -15 steps from the middle, or -20 ohm.
    EXPECT_EQ(s.PowerGrid.At(30, 135), 50.0);           // load 50 - j20
    EXPECT_NEAR(s.PowerGrid.At(30, 150), 48.077, 5e-4); // load 50 + j0
    // Row 0 has no resistance and absorbs no power, but the two products that should cancel are
    // rounded separately, hence a tolerance.
    for (std::size_t j = 0; j <= 300; ++j)
        EXPECT_NEAR(s.PowerGrid.At(0, j), 0.0, 1e-12) << j;
}

TEST(PowerGrid, FiveSamplesEveryCellHoldsItsOwnLoad) {
    CircuitState s;
    SetDefaults(s);
    s.N = 5;
    ASSERT_EQ(ComputePowerGrid(s), ComputeStatus::Ok);
    ASSERT_EQ(s.PowerGrid.Side(), 6u);
    // An odd N has no column at zero reactance. Half of N must stay 2.5: the step is 200 / 2.5 =
    // 80, and column 0 gives -2.5 * 80 = -200.
    const double xl[] = {-200, -120, -40, 40, 120, 200};
    for (std::size_t i = 0; i <= 5; ++i)
        for (std::size_t j = 0; j <= 5; ++j)
            EXPECT_NEAR(s.PowerGrid.At(i, j), PowerOn(s, 100.0 * i, xl[j]), 1e-12) << i << "," << j;
    // Load 100 - j40 makes the total 150 - j20, and 100² * 100 / 22900 = 43.668.
    EXPECT_NEAR(s.PowerGrid.At(1, 2), 43.668, 5e-4);
}

TEST(PowerGrid, ZeroReactanceMakesRowsConstant) {
    CircuitState s;
    SetDefaults(s);
    // The reactance range scales with Xe, so at zero every column has the same load.
    s.Xe = 0;
    s.N = 40;
    ASSERT_EQ(ComputePowerGrid(s), ComputeStatus::Ok);
    for (std::size_t i = 0; i <= 40; ++i)
        for (std::size_t j = 0; j <= 40; ++j)
            EXPECT_EQ(s.PowerGrid.At(i, j), s.PowerGrid.At(i, 0));
}

TEST(PowerGrid, NegativeReactanceRunsTheAxisTheOtherWay) {
    CircuitState s;
    SetDefaults(s);
    s.Xe = -20;
    ASSERT_EQ(ComputePowerGrid(s), ComputeStatus::Ok);
    EXPECT_EQ(s.PowerGrid.At(30, 135), 50.0); // load 50 + j20
    // Column 0 is now at +200 ohm, since the step has taken the sign of Xe.
    EXPECT_EQ(s.PowerGrid.At(0, 0), PowerOn(s, 0, 200));
}

TEST(PowerGrid, ZeroVoltageFillsZeros) {
    CircuitState s;
    SetDefaults(s);
    s.E = 0;
    s.N = 10;
    ASSERT_EQ(ComputePowerGrid(s), ComputeStatus::Ok);
    for (std::size_t i = 0; i <= 10; ++i)
        for (std::size_t j = 0; j <= 10; ++j)
            EXPECT_EQ(s.PowerGrid.At(i, j), 0.0);
}

TEST(PowerGrid, SmallerGridReplacesLarger) {
    CircuitState s;
    SetDefaults(s);
    ASSERT_EQ(ComputePowerGrid(s), ComputeStatus::Ok);
    s.N = 7;
    ASSERT_EQ(ComputePowerGrid(s), ComputeStatus::Ok);
    EXPECT_EQ(s.PowerGrid.Side(), 8u);
}

TEST(PowerGrid, LeavesTheLastCellInTheRecordAndTouchesNoEnteredLoad) {
    CircuitState s;
    SetDefaults(s);
    s.N = 9;
    s.P = 7;
    ASSERT_EQ(ComputePowerGrid(s), ComputeStatus::Ok);
    CircuitState t;
    SetDefaults(t);
    // The grouping of this expression matters: the step is rounded first and then multiplied by
    // the index, and the exact comparisons below need the same rounding as the fill.
    const LoadPowerResult last =
        LoadPowerOf(GeneratorOf(t), {((t.k * t.Re) / 9.0) * 9, ((t.k * t.Xe) / 4.5) * (9 - 4.5)});
    ASSERT_EQ(last.status, ComputeStatus::Ok);
    // The second record receives the last cell's sequence directly, which gives the values the
    // fill should have left in the first.
    LeaveSequenceInRecord(t, t.E, last);
    EXPECT_EQ(s.IL.real, t.IL.real);
    EXPECT_EQ(s.IL.imag, t.IL.imag);
    EXPECT_EQ(s.VL.real, t.VL.real);
    EXPECT_EQ(s.VL.imag, t.VL.imag);
    EXPECT_EQ(s.ComplexResult.imag, t.ComplexResult.imag);
    EXPECT_EQ(s.PowerGrid.At(9, 9), last.P());
    EXPECT_EQ(s.P, 7.0);
    EXPECT_EQ(s.RL, 50.0);
    EXPECT_EQ(s.XL, -20.0);
}

TEST(PowerGrid, RefusedInputs) {
    struct Case {
        const char* what;
        double E, Re, Xe;
        int N;
        double k;
        ComputeStatus expected;
    };
    // In the zero-impedance case the reactance step is 200/10 = 20, so column 9 lands on -20 and
    // cancels Xe, while Re = 0 makes every resistance zero. In the last case k * Re = 1e309 is
    // beyond the range of a double.
    const Case cases[] = {
        {"N = 0", 100, 50, 20, 0, 10, ComputeStatus::InvalidSampleCount},
        {"N negative", 100, 50, 20, -5, 10, ComputeStatus::InvalidSampleCount},
        {"N = 32767", 100, 50, 20, 32767, 10, ComputeStatus::InvalidSampleCount},
        {"zero-impedance cell with Re = 0", 100, 0, 20, 20, 10, ComputeStatus::ZeroImpedance},
        {"huge voltage", 1e200, 50, 20, 10, 10, ComputeStatus::NotFinite},
        {"range overflows", 100, 1e308, 20, 10, 10, ComputeStatus::NotFinite},
    };
    for (const Case& c : cases) {
        using Fill = ComputeStatus (*)(CircuitState&);
        // Naming the type Fill selects the reference overload that takes only the record, as
        // another one also takes a vector of cells.
        for (Fill fill : {Fill{&ComputePowerGrid}, Fill{&ComputePowerGridReference}}) {
            CircuitState s;
            s.E = c.E;
            s.Re = c.Re;
            s.Xe = c.Xe;
            s.N = static_cast<Integer>(c.N);
            s.k = c.k;
            EXPECT_EQ(fill(s), c.expected) << c.what;
            if (c.expected == ComputeStatus::InvalidSampleCount) {
                EXPECT_FALSE(s.PowerGrid.Exists()) << c.what;
            }
        }
    }
}

TEST(PowerGrid, ReferenceFillAgreesOnTheDefaults) {
    CircuitState fast, ref;
    SetDefaults(fast);
    SetDefaults(ref);
    ASSERT_EQ(ComputePowerGrid(fast), ComputeStatus::Ok);
    std::vector<double> cells;
    ASSERT_EQ(ComputePowerGridReference(ref, cells), ComputeStatus::Ok);
    // The reference cells lie row by row, 301 to a row. ASSERT stops at the first difference
    // instead of reporting up to 90601 of them.
    for (std::size_t i = 0; i <= 300; ++i)
        for (std::size_t j = 0; j <= 300; ++j)
            ASSERT_EQ(fast.PowerGrid.At(i, j), cells[i * 301 + j]) << i << "," << j;
}
