#pragma once

#include <array>
#include <cstdint>

namespace potmax::exercises {

// The E12 series of preferred values, 10 to 82.
inline constexpr std::array<std::int32_t, 12> kE12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};

// kE12[index] in the decade `decade`: decade 1 gives 10..82, decade 2
// 100..820, decade 3 1000..8200. Whole numbers, exact as doubles.
constexpr double E12Value(std::uint64_t index, int decade) {
    std::int64_t value = kE12[index];
    for (int d = 1; d < decade; ++d)
        value *= 10;
    return static_cast<double>(value);
}

} // namespace potmax::exercises
