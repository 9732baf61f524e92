#include <gtest/gtest.h>

#include "core/CircuitState.h"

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
