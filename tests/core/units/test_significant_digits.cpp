/*
 * These tests check rounding to a number of significant digits: to the nearest, up and down. The
 * first compares exact results from a table, the second sweeps many sizes in both signs and checks
 * only the bounds, and the third checks which digit counts may be chosen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/units/SignificantDigits.h"

using namespace potmax::units;

TEST(SignificantDigits, NearestUpAndDown) {
    struct Row {
        double value;
        int digits;
        double nearest, up, down;
    };
    // Up and Down mean towards plus and minus infinity, not away from and towards zero: −99.96 to
    // 3 digits goes up to −99.9 and down to −100.
    const Row rows[] = {
        {96.2912, 3, 96.3, 96.3, 96.2},
        {96.2912, 4, 96.29, 96.3, 96.29},
        {99.3177, 4, 99.32, 99.32, 99.31},
        {57.7262, 4, 57.73, 57.73, 57.72},
        {58.8938, 4, 58.89, 58.9, 58.89},
        // The next decimal across a power of ten, both ways.
        {99.96, 3, 100, 100, 99.9},
        {9.994, 3, 9.99, 10, 9.99},
        {0.96, 1, 1, 1, 0.9},
        {-99.96, 3, -100, -99.9, -100},
        {-58.8938, 4, -58.89, -58.89, -58.9},
        // Exact already: no step either way.
        {50, 4, 50, 50, 50},
        {0.001234, 3, 0.00123, 0.00124, 0.00123},
        {123456789, 6, 123457000, 123457000, 123456000},
        {1.5e-300, 2, 1.5e-300, 1.5e-300, 1.5e-300},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.value << " to " << row.digits);
        // Equality is exact, so a result one bit off the decimal literal fails.
        EXPECT_EQ(RoundToDigits(row.value, row.digits), row.nearest);
        EXPECT_EQ(RoundToDigits(row.value, row.digits, Rounding::Up), row.up);
        EXPECT_EQ(RoundToDigits(row.value, row.digits, Rounding::Down), row.down);
    }
    EXPECT_EQ(RoundToDigits(0, 4), 0);
    EXPECT_TRUE(std::isnan(RoundToDigits(std::nan(""), 4)));
    EXPECT_EQ(RoundToDigits(INFINITY, 4, Rounding::Down), INFINITY);
}

// Up is never below the value and Down never above, whatever the size and
// sign, and the two are at most one unit of the last digit apart.
TEST(SignificantDigits, DirectedRoundingKeepsItsSide) {
    for (double v = 1e-7; v < 1e9; v *= 1.37) {
        for (const int digits : kDigitChoices) {
            SCOPED_TRACE(testing::Message() << v << " to " << digits);
            // One unit of the last digit: for 96.2912 and 4 digits, 10^(1 − 4 + 1) = 0.01.
            const double unit = std::pow(10.0, std::floor(std::log10(v)) - digits + 1);
            for (const double x : {v, -v}) {
                const double up = RoundToDigits(x, digits, Rounding::Up);
                const double down = RoundToDigits(x, digits, Rounding::Down);
                EXPECT_GE(up, x);
                EXPECT_LE(down, x);
                // The slack covers the rounding of the subtraction and of the unit itself.
                EXPECT_LE(up - down, unit * (1 + 1e-9));
            }
        }
    }
}

TEST(SignificantDigits, TheChoices) {
    EXPECT_EQ(kDefaultDigits, 4);
    for (const int d : kDigitChoices)
        EXPECT_TRUE(DigitsValid(d));
    // The rows above round to 2 digits, yet 2 is not among the choices.
    EXPECT_FALSE(DigitsValid(2));
    EXPECT_FALSE(DigitsValid(7));
}
