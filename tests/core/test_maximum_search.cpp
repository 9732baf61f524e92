/*
 * Follows the path from a filled grid to the optimum load: ComputePowerGrid fills the cells,
 * FindMaximumPower sets Pmax, iMax and jMax, and ComputeOptimumLoad turns those indices into RLott
 * and XLott. The calls must come in this order, since each reads what the one before left in the
 * state. The later tests set the indices by hand to check the rounding and the overflow of the
 * last step alone.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "CircuitFixtures.h"
#include "core/MaximumSearch.h"
#include "core/PowerGrid.h"
#include "tests/oracle/LiteralScan.h"
#include "tests/oracle/ReferenceFill.h"

using namespace potmax;
using potmax::test::SetDefaults;

TEST(MaximumSearch, WorkedCases) {
    struct Case {
        const char* what;
        double E, Xe, k;
        int N;
        int iMax, jMax;
        // A tolerance of 0 asks for exact equality; it is above 0 only where the samples miss the
        // true optimum and the expected values are rounded.
        double Pmax, RLott, XLott, tolerance;
    };
    const Case cases[] = {
        {"defaults", 100, 20, 10, 300, 30, 135, 50, 50, -20, 0},
        {"negative Xe", 100, -20, 10, 300, 30, 135, 50, 50, 20, 0},
        {"k = 2", 100, 20, 2, 300, 150, 75, 50, 50, -20, 0},
        {"N = 301", 100, 20, 10, 301, 30, 135, 49.998, 49.834, -20.598, 5e-4},
        {"Xe = 0 ties go to the last column", 100, 0, 10, 300, 30, 300, 50, 50, 0, 0},
        {"E = 0 the last cell wins", 0, 20, 10, 300, 300, 300, 0, 500, 200, 0},
    };
    // With N = 301 no sample falls on 50 and -20: row 30 gives 500 * 30 / 301 = 49.834 and column
    // 135 gives (135 - 150.5) * 200 / 150.5 = -20.598.
    for (const Case& c : cases) {
        CircuitState s;
        SetDefaults(s);
        s.E = c.E;
        s.Xe = c.Xe;
        s.k = c.k;
        s.N = static_cast<Integer>(c.N);
        ASSERT_EQ(ComputePowerGrid(s), ComputeStatus::Ok) << c.what;
        FindMaximumPower(s);
        ASSERT_EQ(ComputeOptimumLoad(s), ComputeStatus::Ok) << c.what;
        EXPECT_EQ(s.iMax, c.iMax) << c.what;
        EXPECT_EQ(s.jMax, c.jMax) << c.what;
        if (c.tolerance == 0) {
            EXPECT_EQ(s.Pmax, c.Pmax) << c.what;
            EXPECT_EQ(s.RLott, c.RLott) << c.what;
            EXPECT_EQ(s.XLott, c.XLott) << c.what;
        } else {
            EXPECT_NEAR(s.Pmax, c.Pmax, c.tolerance) << c.what;
            EXPECT_NEAR(s.RLott, c.RLott, c.tolerance) << c.what;
            EXPECT_NEAR(s.XLott, c.XLott, c.tolerance) << c.what;
        }
    }
}

TEST(MaximumSearch, NoOtherDefaultCellReachesTheMaximum) {
    CircuitState s;
    SetDefaults(s);
    ASSERT_EQ(ComputePowerGrid(s), ComputeStatus::Ok);
    FindMaximumPower(s);
    int count = 0;
    for (std::size_t i = 0; i <= 300; ++i)
        for (std::size_t j = 0; j <= 300; ++j)
            count += s.PowerGrid.At(i, j) == s.Pmax;
    // A single match means that the tie rule plays no part in the default result.
    EXPECT_EQ(count, 1);
}

TEST(MaximumSearch, TieRuleAndStartFromTheFirstCell) {
    // Grids with no positive power and with rows of equal cells: the search
    // keeps the last cell >= its running maximum from cell (0, 0) on, as the
    // literal scan over the reference cells does.
    struct Case {
        const char* what;
        double E, Re, Xe, k;
        int N;
    };
    const Case cases[] = {
        {"negative Re: no power above 0, +0 and -0 in row 0", 100, -50, 20, 10, 6},
        {"negative Re, odd N", -3, -0.5, 7, 4, 9},
        {"Xe = 0: every row constant", 100, 50, 0, 10, 7},
        {"E = 0: every cell 0", 0, 50, 20, 10, 5},
    };
    for (const Case& c : cases) {
        CircuitState s, ref;
        // Both states get the same inputs, so any difference comes from the fill or the search.
        for (CircuitState* r : {&s, &ref}) {
            r->E = c.E;
            r->Re = c.Re;
            r->Xe = c.Xe;
            r->k = c.k;
            r->N = static_cast<Integer>(c.N);
        }
        std::vector<double> cells;
        ASSERT_EQ(ComputePowerGridReference(ref, cells), ComputeStatus::Ok) << c.what;
        // Writes Pmax, iMax and jMax into ref, which then serve as the expected values.
        oracle::LiteralMaximumSearch(ref, cells);
        ASSERT_EQ(ComputePowerGrid(s), ComputeStatus::Ok) << c.what;
        FindMaximumPower(s);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(s.Pmax), std::bit_cast<std::uint64_t>(ref.Pmax))
            << c.what;
        EXPECT_EQ(s.iMax, ref.iMax) << c.what;
        EXPECT_EQ(s.jMax, ref.jMax) << c.what;
        // The search leaves i and j one past the last index, as two finished loops from 0 to N
        // would.
        EXPECT_EQ(s.i, c.N + 1) << c.what;
        EXPECT_EQ(s.j, c.N + 1) << c.what;
    }
}

TEST(MaximumSearch, OptimumLoadMultipliesBeforeDividing) {
    CircuitState s;
    s.k = 3;
    s.Re = 0.1;
    s.Xe = 0.7;
    s.N = 7;
    s.iMax = 5;
    s.jMax = 1;
    ASSERT_EQ(ComputeOptimumLoad(s), ComputeStatus::Ok);
    // The expected value repeats the operations in the same order, as another grouping could
    // differ in the last bit.
    EXPECT_EQ(s.RLott, ((3 * 0.1) * 5) / 7.0);
    // Half of N is 3.5 here; an integer division would give 3 and move the centre of the reactance
    // range.
    EXPECT_EQ(s.XLott, ((1 - 3.5) * (3 * 0.7)) / 3.5);
}

TEST(MaximumSearch, OptimumLoadThatOverflowsIsRefused) {
    CircuitState s;
    s.k = 10;
    s.Re = 1e307;
    s.Xe = 1;
    s.N = 300;
    // k * Re = 1e308 is still finite, but times 300 it passes the largest double. The later
    // division by 300 cannot bring it back, so the result is refused.
    s.iMax = 300;
    // Must still read 4 after the refusal.
    s.RLott = 4;
    EXPECT_EQ(ComputeOptimumLoad(s), ComputeStatus::NotFinite);
    EXPECT_EQ(s.RLott, 4.0);
}

TEST(MaximumSearch, OptimumLoadOrderShowsInTheBits) {
    // Operands where dividing first would round to other bits: only the
    // order multiply-then-divide gives these results.
    struct Case {
        double k, Re, Xe;
        int N, iMax, jMax;
        double RLott, XLott;
    };
    const Case cases[] = {
        {3, 69.2, 58.0, 1000, 129, 141, 26.7804, -124.932},
        {1.7, 9.0, 48.7, 300, 271, 162, 13.820999999999998, 6.6232},
        {3, 57.0, 1.4, 301, 70, 38, 39.76744186046512, -3.13953488372093},
    };
    for (const Case& c : cases) {
        const double n = c.N, half = n / 2;
        // The two other groupings of the same formula. Each has to differ from the expected value,
        // or the case could not show which order was used.
        const double divideFirst[] = {((c.k * c.Re) / n) * c.iMax, (c.k * c.Re) * (c.iMax / n)};
        const double divideFirstX[] = {((c.k * c.Xe) / half) * (c.jMax - half),
                                       ((c.jMax - half) / half) * (c.k * c.Xe)};
        for (double other : divideFirst)
            ASSERT_NE(other, c.RLott) << "the case does not tell the orders apart";
        for (double other : divideFirstX)
            ASSERT_NE(other, c.XLott) << "the case does not tell the orders apart";
        CircuitState s;
        s.k = c.k;
        s.Re = c.Re;
        s.Xe = c.Xe;
        s.N = static_cast<Integer>(c.N);
        s.iMax = static_cast<Integer>(c.iMax);
        s.jMax = static_cast<Integer>(c.jMax);
        ASSERT_EQ(ComputeOptimumLoad(s), ComputeStatus::Ok);
        // Compared by bits, since the orders differ only by rounding and a tolerance would hide
        // that.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(s.RLott), std::bit_cast<std::uint64_t>(c.RLott));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(s.XLott), std::bit_cast<std::uint64_t>(c.XLott));
    }
}
