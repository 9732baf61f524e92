#pragma once

// The row functions written once for any lane count: V is double (one cell at
// a time) or a GCC vector of doubles. Each row file includes this after its
// other headers, under its own `#pragma GCC target`, and takes the addresses
// of its instantiations; the unnamed namespace keeps each file's copies its
// own, so that no code of one processor level is merged into another's.
// Only GCC's vector extensions: the same source builds on every architecture.
#include <cstddef>
#include <cstring>
#include <limits>

#include "core/kernel/RowFill.h"

namespace potmax::kernel::body {
namespace {

template <class V>
inline constexpr std::size_t kWidth = sizeof(V) / sizeof(double);

template <class V>
[[gnu::always_inline]] inline V Load(const double* p) {
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <class V>
[[gnu::always_inline]] inline void Store(double* p, V v) {
    std::memcpy(p, &v, sizeof v);
}

template <class V>
[[gnu::always_inline]] inline V Splat(double x) {
    if constexpr (kWidth<V> == 1) {
        return x;
    } else {
        V v;
        for (std::size_t l = 0; l < kWidth<V>; ++l)
            v[l] = x;
        return v;
    }
}

template <class V>
[[gnu::always_inline]] inline bool AnyNaN(V v) {
    if constexpr (kWidth<V> == 1) {
        return v != v;
    } else {
        bool any = false;
        for (std::size_t l = 0; l < kWidth<V>; ++l)
            any |= v[l] != v[l];
        return any;
    }
}

// The power of the cells of columns j .. j + W - 1 (the padding of the
// tables covers a vector past the end of the row).
template <class V, bool Check>
[[gnu::always_inline]] inline V PowerAt(const ColumnTables& t, std::size_t j, const RowPart<V>& r,
                                        V& doubt) {
    const ColumnPart<V> c{Load<V>(t.xl + j), Load<V>(t.bI2 + j), Load<V>(t.zbI + j),
                          Load<V>(t.EbI + j)};
    if constexpr (Check) {
        const CheckedCell<V> cell(r, c);
        doubt = doubt + cell.doubt;
        return cell.sR;
    } else {
        return Cell<V>(r, c).sR;
    }
}

template <class V>
[[gnu::always_inline]] inline RowPart<V> RowOf(const RowTerms& r) {
    return {Splat<V>(r.rl), Splat<V>(r.bR2), Splat<V>(r.EbR), Splat<V>(r.zbR)};
}

template <class V>
struct Track {
    V value, index;

    // Lanes of p at or above their running maximum take its place and index.
    [[gnu::always_inline]] inline void See(V p, V at) {
        if constexpr (kWidth<V> == 1) {
            if (p >= value) {
                value = p;
                index = at;
            }
        } else {
            const auto ge = p >= value;
            value = ge ? p : value;
            index = ge ? at : index;
        }
    }
};

template <class V, bool Check>
[[gnu::always_inline]] inline bool Search(const ColumnTables& t, const RowTerms& r,
                                          std::size_t side, double first, Tracker& tracker) {
    constexpr std::size_t W = kWidth<V>;
    static_assert(W <= Tracker::kLanes && W <= ColumnTables::kPad);
    const RowPart<V> rv = RowOf<V>(r);
    V doubt = Splat<V>(0.0);
    // Two chains of comparisons, so that neither waits on the other; the
    // tracker is only written once the row is known to be settled.
    Track<V> even{Load<V>(tracker.value), Load<V>(tracker.index)};
    Track<V> odd{Load<V>(tracker.value + Tracker::kLanes),
                 Load<V>(tracker.index + Tracker::kLanes)};
    V index;
    if constexpr (W == 1) {
        index = first;
    } else {
        for (std::size_t l = 0; l < W; ++l)
            index[l] = first + static_cast<double>(l);
    }
    const V step = Splat<V>(static_cast<double>(W)), step2 = Splat<V>(static_cast<double>(2 * W));
    std::size_t j = 0;
    for (; j + 2 * W <= side; j += 2 * W) {
        const V p0 = PowerAt<V, Check>(t, j, rv, doubt);
        const V p1 = PowerAt<V, Check>(t, j + W, rv, doubt);
        even.See(p0, index);
        odd.See(p1, index + step);
        index = index + step2;
    }
    for (; j < side; j += W) {
        V p = PowerAt<V, Check>(t, j, rv, doubt);
        if (j + W > side) {
            // Lanes past the row repeat its last cell: NaN passes them over.
            const double end = first + static_cast<double>(side);
            if constexpr (W > 1)
                p = index < Splat<V>(end) ? p : Splat<V>(std::numeric_limits<double>::quiet_NaN());
        }
        even.See(p, index);
        index = index + step;
    }
    if (AnyNaN(doubt))
        return true;
    Store(tracker.value, even.value);
    Store(tracker.index, even.index);
    Store(tracker.value + Tracker::kLanes, odd.value);
    Store(tracker.index + Tracker::kLanes, odd.index);
    return false;
}

template <class V, bool Check>
[[gnu::always_inline]] inline bool Read(const ColumnTables& t, const RowTerms& r, std::size_t from,
                                        std::size_t to, double* out) {
    constexpr std::size_t W = kWidth<V>;
    const RowPart<V> rv = RowOf<V>(r);
    V doubt = Splat<V>(0.0);
    std::size_t j = from;
    for (; j + W <= to; j += W)
        Store(out + (j - from), PowerAt<V, Check>(t, j, rv, doubt));
    if (j < to) {
        double lanes[W];
        Store(lanes, PowerAt<V, Check>(t, j, rv, doubt));
        std::memcpy(out + (j - from), lanes, (to - j) * sizeof(double));
    }
    return AnyNaN(doubt);
}

} // namespace
} // namespace potmax::kernel::body
