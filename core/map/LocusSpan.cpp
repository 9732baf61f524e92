/*
 * Clips the locus to an area by narrowing one range of t, first by the RL limits and then by the
 * XL limits.
 */
#include "core/map/LocusSpan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace potmax::map {

std::optional<LocusSpan> VisibleSpan(const optimum::Locus& locus, const MapArea& area) {
    // Liang-Barsky: each side of the area cuts the line's t from one end.
    double from = locus.tMin, to = std::numeric_limits<double>::infinity();
    const auto cut = [&](double d, double origin, double low, double high) {
        // Parallel to these two sides, so no t is cut: the line is between them throughout or not
        // at all.
        if (d == 0.0)
            return origin >= low && origin <= high;
        // With origin 50, d 1 and limits 0..500 this gives -50..450; a negative d swaps the ends.
        double a = (low - origin) / d, b = (high - origin) / d;
        if (a > b)
            std::swap(a, b);
        from = std::max(from, a);
        to = std::min(to, b);
        return from <= to;
    };
    // The strict from < to drops a single touching point.
    if (!cut(locus.direction.RL, locus.origin.RL, area.rlMin, area.rlMax) ||
        !cut(locus.direction.XL, locus.origin.XL, area.xlMin, area.xlMax) || !(from < to) ||
        !std::isfinite(from) || !std::isfinite(to))
        return std::nullopt;
    return LocusSpan{from, to};
}

} // namespace potmax::map
