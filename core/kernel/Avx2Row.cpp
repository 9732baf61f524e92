// The only file of the kernel with intrinsics: every function here carries
// the avx2 target and is called only where Avx2Supported().
#include <immintrin.h>

#include <cstdint>

#include "core/kernel/RowFill.h"

namespace potmax::kernel {

namespace {

// The cell arithmetic on four lanes (the type of __m256d without its
// aliasing attribute, which a template argument would drop).
using Lanes = double __attribute__((vector_size(32)));

// Four neighbouring cells of a row, from column j0 on.
template <bool Check>
__attribute__((target("avx2"), always_inline)) inline __m256d
Power4(const ColumnTables& t, std::ptrdiff_t j0, const RowPart<Lanes>& r, __m256d& doubt) {
    const ColumnPart<Lanes> c{_mm256_loadu_pd(t.xl + j0), _mm256_loadu_pd(t.bI2 + j0),
                              _mm256_loadu_pd(t.zbI + j0), _mm256_loadu_pd(t.EbI + j0)};
    if constexpr (Check) {
        const CheckedCell<Lanes> cell(r, c);
        doubt = _mm256_add_pd(doubt, cell.doubt);
        return cell.sR;
    } else {
        return Cell<Lanes>(r, c).sR;
    }
}

// The lanes of v that fall in columns 0..side-1 of the row, whose column 0
// is cell index `first`; tracked one at a time when `track`.
__attribute__((target("avx2"))) inline void StorePart(double* out, __m256d v, std::ptrdiff_t j0,
                                                      std::size_t side, std::size_t first,
                                                      double& best, double& bestIndex, bool track) {
    alignas(32) double lanes[4];
    _mm256_store_pd(lanes, v);
    for (std::ptrdiff_t l = 0; l < 4; ++l) {
        const std::ptrdiff_t j = j0 + l;
        if (j >= 0 && j < static_cast<std::ptrdiff_t>(side)) {
            out[l] = lanes[l];
            if (track && lanes[l] >= best) {
                best = lanes[l];
                bestIndex = static_cast<double>(first + static_cast<std::size_t>(j));
            }
        }
    }
}

struct VectorTrack {
    __m256d value, index;
};

// Lanes of p at or above the running lane maximum take its place and index.
__attribute__((target("avx2"), always_inline)) inline void Track(VectorTrack& t, __m256d p,
                                                                 __m256d index) {
    const __m256d ge = _mm256_cmp_pd(p, t.value, _CMP_GE_OQ);
    t.value = _mm256_blendv_pd(t.value, p, ge);
    t.index = _mm256_blendv_pd(t.index, index, ge);
}

// Column of the last cell of row[0, side) equal to m; -1 when there is none.
__attribute__((target("avx2"))) std::ptrdiff_t LastEqual(const double* row, std::size_t side,
                                                         double m) {
    const __m256d mv = _mm256_set1_pd(m);
    std::size_t end = side;
    for (; end >= 4; end -= 4) {
        const __m256d eq = _mm256_cmp_pd(_mm256_loadu_pd(row + end - 4), mv, _CMP_EQ_OQ);
        const auto lanes = static_cast<unsigned>(_mm256_movemask_pd(eq));
        if (lanes != 0)
            return static_cast<std::ptrdiff_t>(end - 4) + (31 - __builtin_clz(lanes));
    }
    for (; end-- > 0;)
        if (row[end] == m)
            return static_cast<std::ptrdiff_t>(end);
    return -1;
}

// Streamed rows leave the cache, so each lane keeps the index of its maximum
// as it goes. Other rows only keep the lane maxima and, when the row's
// maximum can be the grid's, look for its last cell in the row, still in
// the cache. The lanes outside the row hold the power of its first or last
// cell, so they leave its maximum as it is.
template <bool Stream, bool Check>
__attribute__((target("avx2"))) bool FillRow(double* row, std::size_t side, const ColumnTables& t,
                                             const RowTerms& r, std::size_t first,
                                             Tracker& tracker) {
    // Vectors sit on 32-byte boundaries of the grid; the first and the last of
    // a row may reach into the neighbouring rows and store only their own lanes.
    const std::size_t head = (reinterpret_cast<std::uintptr_t>(row) & 31) / sizeof(double);
    double* const base = row - head;
    const std::size_t vectors = (head + side + 3) / 4;
    const RowPart<Lanes> rv{_mm256_set1_pd(r.rl), _mm256_set1_pd(r.bR2), _mm256_set1_pd(r.EbR),
                            _mm256_set1_pd(r.zbR)};
    __m256d doubt = _mm256_setzero_pd();
    // The tracker is only written once the row is known to be settled.
    double best = tracker.value[Tracker::kOne];
    double bestIndex = tracker.index[Tracker::kOne];
    VectorTrack even{_mm256_load_pd(tracker.value), _mm256_load_pd(tracker.index)};
    VectorTrack odd{_mm256_load_pd(tracker.value + 4), _mm256_load_pd(tracker.index + 4)};
    __m256d max0 = _mm256_set1_pd(kMinusInf), max1 = max0;
    const std::ptrdiff_t j0 = -static_cast<std::ptrdiff_t>(head);
    {
        const __m256d p = Power4<Check>(t, j0, rv, doubt);
        StorePart(base, p, j0, side, first, best, bestIndex, Stream);
        max0 = _mm256_max_pd(p, max0); // max_pd keeps the second operand for a NaN
    }
    if (vectors > 1) {
        // Cell index of the first lane of vector m = 1, exact as a double.
        const double i1 = static_cast<double>(first) + static_cast<double>(4 - head);
        __m256d index = _mm256_setr_pd(i1, i1 + 1, i1 + 2, i1 + 3);
        const __m256d four = _mm256_set1_pd(4.0), eight = _mm256_set1_pd(8.0);
        std::size_t m = 1;
        for (; m + 2 < vectors; m += 2) {
            const std::ptrdiff_t j = static_cast<std::ptrdiff_t>(4 * m) + j0;
            const __m256d p0 = Power4<Check>(t, j, rv, doubt);
            const __m256d p1 = Power4<Check>(t, j + 4, rv, doubt);
            if constexpr (Stream) {
                _mm256_stream_pd(base + 4 * m, p0);
                _mm256_stream_pd(base + 4 * m + 4, p1);
                Track(even, p0, index);
                Track(odd, p1, _mm256_add_pd(index, four));
                index = _mm256_add_pd(index, eight);
            } else {
                _mm256_store_pd(base + 4 * m, p0);
                _mm256_store_pd(base + 4 * m + 4, p1);
                max0 = _mm256_max_pd(p0, max0);
                max1 = _mm256_max_pd(p1, max1);
            }
        }
        for (; m + 1 < vectors; ++m) {
            const __m256d p = Power4<Check>(t, static_cast<std::ptrdiff_t>(4 * m) + j0, rv, doubt);
            if constexpr (Stream) {
                _mm256_stream_pd(base + 4 * m, p);
                Track(even, p, index);
                index = _mm256_add_pd(index, four);
            } else {
                _mm256_store_pd(base + 4 * m, p);
                max0 = _mm256_max_pd(p, max0);
            }
        }
        const std::ptrdiff_t jl = static_cast<std::ptrdiff_t>(4 * m) + j0;
        const __m256d p = Power4<Check>(t, jl, rv, doubt);
        StorePart(base + 4 * m, p, jl, side, first, best, bestIndex, Stream);
        max1 = _mm256_max_pd(p, max1);
    }
    if (_mm256_movemask_pd(_mm256_cmp_pd(doubt, doubt, _CMP_UNORD_Q)) != 0)
        return true; // the row is settled and tracked again
    if constexpr (Stream) {
        _mm256_store_pd(tracker.value, even.value);
        _mm256_store_pd(tracker.index, even.index);
        _mm256_store_pd(tracker.value + 4, odd.value);
        _mm256_store_pd(tracker.index + 4, odd.index);
    } else {
        alignas(32) double lanes[4];
        _mm256_store_pd(lanes, _mm256_max_pd(max0, max1));
        double rowMax = lanes[0];
        for (double v : lanes)
            rowMax = v > rowMax ? v : rowMax;
        // A later row wins on >=, as in the scan.
        if (bestIndex < 0.0 || rowMax >= best) {
            const std::ptrdiff_t j = LastEqual(row, side, rowMax);
            if (j >= 0) {
                best = row[j];
                bestIndex = static_cast<double>(first + static_cast<std::size_t>(j));
            }
        }
    }
    tracker.value[Tracker::kOne] = best;
    tracker.index[Tracker::kOne] = bestIndex;
    return false;
}

} // namespace

// Without the target attribute of their own, so that their declaration is
// plain C++; all they run is AVX2 code.
template <bool Stream, bool Check>
bool FillRowAvx2(double* row, std::size_t side, const ColumnTables& t, const RowTerms& r,
                 std::size_t first, Tracker& tracker) {
    return FillRow<Stream, Check>(row, side, t, r, first, tracker);
}

template bool FillRowAvx2<false, false>(double*, std::size_t, const ColumnTables&, const RowTerms&,
                                        std::size_t, Tracker&);
template bool FillRowAvx2<false, true>(double*, std::size_t, const ColumnTables&, const RowTerms&,
                                       std::size_t, Tracker&);
template bool FillRowAvx2<true, false>(double*, std::size_t, const ColumnTables&, const RowTerms&,
                                       std::size_t, Tracker&);
template bool FillRowAvx2<true, true>(double*, std::size_t, const ColumnTables&, const RowTerms&,
                                      std::size_t, Tracker&);

__attribute__((target("avx2"))) void StoreFence() { _mm_sfence(); }

} // namespace potmax::kernel
