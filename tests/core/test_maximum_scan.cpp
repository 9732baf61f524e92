/*
 * Checks the search for the maximum on a grid of 1501 by 1501 cells full of ties, against a plain
 * scan, and on a state with no grid at all.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "CircuitFixtures.h"
#include "core/MaximumSearch.h"
#include "core/PowerGrid.h"
#include "core/kernel/GridKernel.h"
#include "tests/oracle/LiteralScan.h"
#include "tests/oracle/ReferenceFill.h"

using namespace potmax;
using potmax::oracle::LiteralScan;
using potmax::test::SetDefaults;

TEST(GridKernel, MaximumOfAThreadedGridIsTheLastHighestCell) {
    CircuitState s;
    SetDefaults(s);
    s.Xe = 0; // every row constant: the last column wins
    s.N = 1500;
    ASSERT_EQ(ComputePowerGrid(s), ComputeStatus::Ok);
    FindMaximumPower(s);
    const std::vector<double> cells = AllCells(s.PowerGrid);
    const oracle::ScanResult want = LiteralScan(cells.data(), cells.size());
    EXPECT_EQ(s.iMax, static_cast<Integer>(want.index / 1501));
    EXPECT_EQ(s.jMax, 1500);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(s.Pmax), std::bit_cast<std::uint64_t>(want.value));
    // RL = 10 * 50 * 150 / 1500 = 50 equals Re, so row 150 holds the highest power in all its 1501
    // cells.
    EXPECT_EQ(s.iMax, 150); // RL = 50 ohm
}

// The marks 3 and 4 must survive the call.
TEST(GridKernel, SearchWithoutAGridChangesNothing) {
    CircuitState s;
    s.Pmax = 3;
    s.iMax = 4;
    FindMaximumPower(s);
    EXPECT_EQ(s.Pmax, 3.0);
    EXPECT_EQ(s.iMax, 4);
}
