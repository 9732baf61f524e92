// The contours' level counts, the map's one vector loop besides its field
// rows; the AVX2 part only on x86-64 and only where Avx2Supported().
#include "core/kernel/LevelCountRow.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <cmath>
#include <cstring>

#include "core/kernel/GridKernel.h"

namespace potmax::kernel {

namespace {

// Adds one for each level at or below the sample, without stopping early, so the order of the
// levels does not affect the count: levels 10, 20, 30 and a sample of 20 give 2.
void CountLevelsBelowScalar(const double* values, std::size_t count,
                            const std::vector<double>& sorted, std::uint8_t* out) {
    for (std::size_t n = 0; n < count; ++n) {
        unsigned below = 0;
        for (double level : sorted)
            below += values[n] >= level ? 1u : 0u;
        // NaN fails every comparison and would otherwise count 0, like a sample below all levels.
        out[n] = std::isnan(values[n]) ? kNoLevelCount : static_cast<std::uint8_t>(below);
    }
}

#if defined(__x86_64__)
// Four samples at a time, with the same comparisons.
__attribute__((target("avx2"))) void CountLevelsBelowAvx2(const double* values, std::size_t count,
                                                          const std::vector<double>& sorted,
                                                          std::uint8_t* out) {
    const __m256d one = _mm256_set1_pd(1.0), none = _mm256_set1_pd(kNoLevelCount);
    // Picks the low byte of each 32-bit count; -1 clears the other bytes. Counts 2, 0, 3, 255
    // become the bytes 2, 0, 3, 255.
    const __m128i lowBytes =
        _mm_setr_epi8(0, 4, 8, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    std::size_t n = 0;
    for (; n + 4 <= count; n += 4) {
        const __m256d v = _mm256_loadu_pd(values + n);
        __m256d below = _mm256_setzero_pd();
        // A true comparison is an all-ones mask, which ANDed with 1.0 adds 1.0; a false one adds
        // 0.0.
        for (double level : sorted)
            below = _mm256_add_pd(
                below, _mm256_and_pd(_mm256_cmp_pd(v, _mm256_set1_pd(level), _CMP_GE_OQ), one));
        below = _mm256_blendv_pd(below, none, _mm256_cmp_pd(v, v, _CMP_UNORD_Q));
        const int packed = _mm_cvtsi128_si32(_mm_shuffle_epi8(_mm256_cvtpd_epi32(below), lowBytes));
        std::memcpy(out + n, &packed, 4);
    }
    // The zero to three samples left over, so no load or store passes the arrays' ends.
    CountLevelsBelowScalar(values + n, count - n, sorted, out + n);
}
#endif

} // namespace

void CountLevelsBelow(const double* values, std::size_t count, const std::vector<double>& sorted,
                      std::uint8_t* out) {
#if defined(__x86_64__)
    // Tested at run time, since AVX2 instructions fault on a processor without them.
    if (Avx2Supported())
        return CountLevelsBelowAvx2(values, count, sorted, out);
#endif
    CountLevelsBelowScalar(values, count, sorted, out);
}

} // namespace potmax::kernel
