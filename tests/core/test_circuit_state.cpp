/*
 * Checks a new record's starting values and what moving its grid description out leaves behind.
 * The second test fills a grid, moves the description away, then fills the same record with
 * another N, so that both descriptions can be read side by side.
 */
#include <gtest/gtest.h>

#include "core/CircuitState.h"
#include "core/PowerGrid.h"

using namespace potmax;

TEST(CircuitState, StartsEmpty) {
    CircuitState s;
    EXPECT_EQ(s.P, 0.0);
    EXPECT_EQ(s.Pmax, 0.0);
    EXPECT_EQ(s.PL, 0.0);
    EXPECT_EQ(s.RLott, 0.0);
    EXPECT_EQ(s.XLott, 0.0);
    EXPECT_EQ(s.N, 0);
    EXPECT_EQ(s.k, 0.0);
    EXPECT_EQ(s.EntryError, 0);
    EXPECT_TRUE(s.ForgotMessage.empty());
    EXPECT_TRUE(s.InputErrorMessage.empty());
    EXPECT_TRUE(s.EntryText.empty());
    EXPECT_FALSE(s.PowerGrid.Exists());
    EXPECT_EQ(s.OperandA.real, 0.0);
    EXPECT_EQ(s.ComplexResult.imag, 0.0);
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
    EXPECT_EQ(taken.Side(), 11u);
    EXPECT_TRUE(taken.RecordedMaximum().has_value());
    EXPECT_FALSE(s.PowerGrid.Exists());
    EXPECT_EQ(s.PowerGrid.Side(), 0u);
    EXPECT_FALSE(s.PowerGrid.RecordedMaximum().has_value());
    s.N = 12;
    ASSERT_EQ(ComputePowerGrid(s), ComputeStatus::Ok);
    EXPECT_EQ(s.PowerGrid.Side(), 13u);
    EXPECT_EQ(taken.Side(), 11u);
    // Cell (1, 4) stands for RL = 500 / 10 = 50 in the old grid and 500 / 12 in the new one, so
    // equal powers would mean that both read one run.
    EXPECT_NE(s.PowerGrid.At(1, 4), taken.At(1, 4));
}
