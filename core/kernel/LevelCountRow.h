#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace potmax::kernel {

// The count of a sample that is not a number.
inline constexpr std::uint8_t kNoLevelCount = 255;

// For every sample the number of the sorted levels at or below it (fewer than
// kNoLevelCount of them), kNoLevelCount for NaN: four samples at a time where
// the processor has AVX2, with the same comparisons.
void CountLevelsBelow(const double* values, std::size_t count, const std::vector<double>& sorted,
                      std::uint8_t* out);

} // namespace potmax::kernel
