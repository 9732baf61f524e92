#include "core/exercises/ExerciseRandom.h"

namespace potmax::exercises {

std::uint64_t ExerciseRandom::Next() {
    state_ += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t ExerciseRandom::Below(std::uint64_t count) {
    // The largest multiple of count that fits, as 2^64 - (2^64 mod count).
    const std::uint64_t rest = (0 - count) % count;
    for (;;) {
        const std::uint64_t x = Next();
        if (x >= rest)
            return x % count;
    }
}

} // namespace potmax::exercises
