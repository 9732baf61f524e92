#pragma once

// A row of the power field for any lane count, included under each vector
// file's own `#pragma GCC target` after its other headers; the unnamed
// namespace keeps each file's copy its own (as core/kernel/RowBody.h).
#include <cstddef>
#include <cstring>
#include <limits>

#include "core/kernel/FieldRow.h"

namespace potmax::kernel::body {
namespace {

template <class V>
[[gnu::always_inline]] inline V Load(const double* p) {
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <class V>
[[gnu::always_inline]] inline V Splat(double x) {
    V v;
    for (std::size_t l = 0; l < sizeof(V) / sizeof(double); ++l)
        v[l] = x;
    return v;
}

// The same cell arithmetic as the scalar row on each lane, so the same bits;
// then the tail one pixel at a time.
template <class V>
void FieldRow(const ResistanceTable& t, const ColumnPart<double>& x, std::size_t from,
              std::size_t width, double* line) {
    constexpr std::size_t W = sizeof(V) / sizeof(double);
    const ColumnPart<V> xs{Splat<V>(x.xl), Splat<V>(x.bI2), Splat<V>(x.zbI), Splat<V>(x.EbI)};
    const V zero = Splat<V>(0.0), nan = Splat<V>(std::numeric_limits<double>::quiet_NaN());
    std::size_t col = from;
    for (; col + W <= width; col += W) {
        const RowPart<V> rs{Load<V>(&t.rl[col]), Load<V>(&t.bR2[col]), Load<V>(&t.EbR[col]),
                            Load<V>(&t.zbR[col])};
        const Cell<V> k(rs, xs);
        const V sI = (k.vlR * k.cjI) + (k.vlI * k.ilR);
        const V finite = (k.den - k.den) + (k.ilR - k.ilR) + (k.ilI - k.ilI) + (k.vlR - k.vlR) +
                         (k.vlI - k.vlI) + (k.sR - k.sR) + (sI - sI);
        const V p = ((finite == zero) & (k.den != zero) & (k.sR >= zero)) ? k.sR : nan;
        std::memcpy(line + col, &p, sizeof p);
    }
    FieldRowScalar(t, x, col, width, line);
}

} // namespace
} // namespace potmax::kernel::body
