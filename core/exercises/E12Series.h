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

// An E12 value of any size: mantissa (one of kE12) times 10^exponent.
struct E12Number {
    std::int32_t mantissa = 10;
    int exponent = 0;
    // As the double nearest to it: 33 * 10^-3 is 33 / 1000.
    double Value() const;
    friend bool operator==(const E12Number&, const E12Number&) = default;
};

// The E12 value nearest to value > 0 (finite) in ratio, as a shop would sell
// the component: between neighbours a < b, a below sqrt(a b), b from there.
E12Number NearestE12(double value);

} // namespace potmax::exercises
