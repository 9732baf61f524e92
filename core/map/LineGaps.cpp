/*
 * Cuts segments and polylines where boxes cover them. Each box becomes a covered stretch of the
 * segment in 0..1, and the gaps between the sorted stretches are what stays visible. The polyline
 * version runs this per segment and joins gaps that meet at a shared vertex into one piece.
 */
#include "core/map/LineGaps.h"

#include <algorithm>
#include <utility>

namespace potmax::map {

std::vector<Part> PartsOutside(Anchor start, Anchor end, const std::vector<Box>& boxes) {
    std::vector<Part> cuts;
    for (const Box& box : boxes)
        if (const auto p = StretchInside(start, end, box))
            cuts.push_back({p->from, p->to});
    // The sweep below needs ascending starts; overlapping stretches may stay as they are.
    std::sort(cuts.begin(), cuts.end(),
              [](const Part& x, const Part& y) { return x.from < y.from; });
    std::vector<Part> parts;
    double at = 0.0;
    for (const Part& c : cuts) {
        if (c.from > at)
            parts.push_back({at, c.from});
        // The maximum keeps a short stretch inside a longer one from moving back: after 0.2..0.6,
        // a stretch 0.4..0.5 leaves at on 0.6.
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
        // Empty only at the start or after a cut; otherwise the last segment already ended on a.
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
    // The last piece is always the open one, so it may be empty; a wholly covered polyline returns
    // no pieces.
    if (pieces.back().size() < 2)
        pieces.pop_back();
    return pieces;
}

} // namespace potmax::map
