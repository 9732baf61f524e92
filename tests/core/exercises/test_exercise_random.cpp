#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "core/exercises/ExerciseRandom.h"

using potmax::exercises::ExerciseRandom;

// SplitMix64's published outputs: an exercise number must give the same
// circuit with any compiler and library.
TEST(ExerciseRandom, GivesSplitMix64Sequence) {
    ExerciseRandom random(0);
    EXPECT_EQ(random.Next(), 0xe220a8397b1dcdafULL);
    EXPECT_EQ(random.Next(), 0x6e789e6aa1b965f4ULL);
    EXPECT_EQ(random.Next(), 0x06c45d188009454fULL);
}

TEST(ExerciseRandom, BelowStaysInRangeAndReachesEveryValue) {
    ExerciseRandom random(12345);
    std::array<int, 12> seen{};
    for (int n = 0; n < 12000; ++n) {
        const std::uint64_t v = random.Below(12);
        ASSERT_LT(v, 12u);
        ++seen[v];
    }
    for (const int count : seen) {
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
    EXPECT_EQ(random.Below(1), 0u);
}

// The draw taken is x % count of the first x at or above 2^64 mod count; a
// count just above half the range rejects almost half the draws.
TEST(ExerciseRandom, BelowRejectsTheDrawsThatWouldFavourSmallValues) {
    const std::uint64_t count = (1ULL << 63) + 1;
    const std::uint64_t rest = (0 - count) % count; // 2^63 - 1
    ExerciseRandom reference(7);
    ExerciseRandom random(7);
    for (int n = 0; n < 50; ++n) {
        std::uint64_t x = reference.Next();
        while (x < rest)
            x = reference.Next();
        EXPECT_EQ(random.Below(count), x % count);
    }
}
