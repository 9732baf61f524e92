#include "core/map/LineGaps.h"

#include <algorithm>
#include <utility>

namespace potmax::map {

namespace {

// Where the line runs inside box, as its t from..to; empty when it does not.
bool Inside(Anchor a, Anchor b, const Box& box, Part& inside) {
    double from = 0.0, to = 1.0;
    const auto cut = [&](double d, double origin, double low, double high) {
        if (d == 0.0)
            return origin > low && origin < high;
        double p = (low - origin) / d, q = (high - origin) / d;
        if (p > q)
            std::swap(p, q);
        from = std::max(from, p);
        to = std::min(to, q);
        return from < to;
    };
    if (!cut(b.x - a.x, a.x, box.left, box.right) || !cut(b.y - a.y, a.y, box.top, box.bottom))
        return false;
    inside = {from, to};
    return true;
}

} // namespace

std::vector<Part> PartsOutside(Anchor start, Anchor end, const std::vector<Box>& boxes) {
    std::vector<Part> cuts;
    for (const Box& box : boxes)
        if (Part p; Inside(start, end, box, p))
            cuts.push_back(p);
    std::sort(cuts.begin(), cuts.end(),
              [](const Part& x, const Part& y) { return x.from < y.from; });
    std::vector<Part> parts;
    double at = 0.0;
    for (const Part& c : cuts) {
        if (c.from > at)
            parts.push_back({at, c.from});
        at = std::max(at, c.to);
    }
    if (at < 1.0)
        parts.push_back({at, 1.0});
    return parts;
}

std::vector<std::vector<Anchor>> PolylineOutside(const std::vector<Anchor>& points,
                                                 const std::vector<Box>& boxes) {
    if (boxes.empty() || points.size() < 2)
        return {points};
    std::vector<std::vector<Anchor>> pieces(1);
    // Ends the piece being drawn; one of a single point is dropped.
    const auto close = [&pieces] {
        if (pieces.back().size() >= 2)
            pieces.emplace_back();
        else
            pieces.back().clear();
    };
    for (std::size_t n = 1; n < points.size(); ++n) {
        const Anchor a = points[n - 1], b = points[n];
        if (pieces.back().empty())
            pieces.back().push_back(a);
        const std::vector<Part> parts = PartsOutside(a, b, boxes);
        for (const Part& p : parts) {
            if (p.from > 0.0) {
                close();
                pieces.back().push_back({a.x + (b.x - a.x) * p.from, a.y + (b.y - a.y) * p.from});
            }
            pieces.back().push_back({a.x + (b.x - a.x) * p.to, a.y + (b.y - a.y) * p.to});
        }
        if (parts.empty() || parts.back().to < 1.0)
            close();
    }
    if (pieces.back().size() < 2)
        pieces.pop_back();
    return pieces;
}

} // namespace potmax::map
