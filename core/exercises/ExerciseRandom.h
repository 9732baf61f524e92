#pragma once

#include <cstdint>

namespace potmax::exercises {

// SplitMix64 with integer choices of our own: the same numbers from the same
// seed with every compiler and library, which the standard distributions do
// not promise.
class ExerciseRandom {
public:
    explicit ExerciseRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();

    // 0 .. count - 1, every value equally likely (count > 0): the draws at the
    // top of the range that would favour the small values are drawn again.
    std::uint64_t Below(std::uint64_t count);

private:
    std::uint64_t state_;
};

} // namespace potmax::exercises
