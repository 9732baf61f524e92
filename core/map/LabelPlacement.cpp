/*
 * Picks a clear box for each plot label, greedily and in request order. AddPolyline turns drawn
 * lines into segments and AnchorsAlong turns them into candidate centres; PlaceLabels then tries
 * the candidates against the obstacles, the boxes already taken and the segments, which
 * SegmentCells sorts into a grid so that few are tested. StretchInside is the exact geometric test
 * behind every line crossing. CountOverlaps and CountCrossings measure a finished layout with the
 * same overlap and crossing rules.
 */
#include "core/map/LabelPlacement.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace potmax::map {

namespace {

bool Contains(const Box& b, const Anchor& a) {
    return a.x >= b.left && a.x <= b.right && a.y >= b.top && a.y <= b.bottom;
}

// The lines in square cells of the bounds, so that a candidate box is tested
// against the few segments near it, not every one drawn.
class SegmentCells {
public:
    // Keeps a reference to lines, which must outlive this object and stay unchanged, since the
    // cells hold indices into it.
    SegmentCells(const std::vector<Segment>& lines, const Box& bounds) : lines_(lines) {
        left_ = bounds.left;
        top_ = bounds.top;
        columns_ = Count(bounds.Width());
        rows_ = Count(bounds.Height());
        cells_.resize(columns_ * rows_);
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const Segment& s = lines[n];
            // A segment is filed under every cell its bounding box meets, so a diagonal also lands
            // in cells it does not pass through; Crosses settles those in Crossed.
            const Box span{std::min(s.from.x, s.to.x), std::min(s.from.y, s.to.y),
                           std::max(s.from.x, s.to.x), std::max(s.from.y, s.to.y)};
            ForCells(span, [&](std::vector<std::size_t>& cell) { cell.push_back(n); });
        }
    }

    // Whether a line other than owner's runs through box; with breaking,
    // only one that cannot break.
    bool Crossed(const Box& box, int owner, bool breaking) {
        bool crossed = false;
        // A segment may turn up in several cells, which does no harm because only a yes or no is
        // kept.
        ForCells(box, [&](const std::vector<std::size_t>& cell) {
            for (std::size_t n : cell) {
                const Segment& s = lines_[n];
                if (!crossed && !(owner >= 0 && s.owner == owner) && !(breaking && s.breakable) &&
                    Crosses(box, s))
                    crossed = true;
            }
        });
        return crossed;
    }

private:
    static constexpr double kCell = 32.0;

    // At least 1, so that n - 1 in Index cannot wrap. A width of 400 gives 12 + 1 = 13 cells; an
    // empty, NaN or huge size falls back to a single cell.
    static std::size_t Count(double size) {
        return size > 0.0 && size < 1e6 ? static_cast<std::size_t>(size / kCell) + 1 : 1;
    }
    std::size_t Index(double at, double from, std::size_t n) const {
        const double k = std::floor((at - from) / kCell);
        // Positions outside the bounds go to the border cells, so a box and a segment that meet
        // out there still share a cell. Clamping before the cast also keeps out values that size_t
        // cannot hold.
        return k <= 0.0 ? 0 : k >= static_cast<double>(n - 1) ? n - 1 : static_cast<std::size_t>(k);
    }
    template <typename F>
    void ForCells(const Box& span, F&& act) {
        if (!(span.left == span.left && span.top == span.top && span.right == span.right &&
              span.bottom == span.bottom))
            return; // a NaN end: nowhere
        const std::size_t c0 = Index(span.left, left_, columns_);
        const std::size_t c1 = Index(span.right, left_, columns_);
        const std::size_t r0 = Index(span.top, top_, rows_);
        const std::size_t r1 = Index(span.bottom, top_, rows_);
        for (std::size_t r = r0; r <= r1; ++r)
            for (std::size_t c = c0; c <= c1; ++c)
                act(cells_[r * columns_ + c]);
    }

    const std::vector<Segment>& lines_;
    double left_ = 0.0, top_ = 0.0;
    std::size_t columns_ = 1, rows_ = 1;
    std::vector<std::vector<std::size_t>> cells_;
};

} // namespace

void AddPolyline(std::vector<Segment>& lines, const std::vector<Anchor>& points, int owner,
                 bool breakable) {
    // Fewer than two points add nothing, and the last point is not joined to the first: a closed
    // line needs its first point repeated at the end.
    for (std::size_t n = 1; n < points.size(); ++n)
        lines.push_back({points[n - 1], points[n], owner, breakable});
}

// Each axis narrows from..to in turn. From (0, 5) to (20, 5) through a box spanning 5..15 by
// 0..10, x leaves 0.25..0.75 and y, with no movement, only checks that 5 lies between 0 and 10.
std::optional<Stretch> StretchInside(Anchor a, Anchor b, const Box& box) {
    // Liang-Barsky: each side of the box cuts the segment's t from one end.
    double from = 0.0, to = 1.0;
    const auto cut = [&](double d, double origin, double low, double high) {
        // Parallel to these two sides: no t to cut and no division by 0. The strict comparison
        // makes a segment running along an edge count as outside.
        if (d == 0.0)
            return origin > low && origin < high;
        double p = (low - origin) / d, q = (high - origin) / d;
        if (p > q)
            std::swap(p, q);
        from = std::max(from, p);
        to = std::min(to, q);
        // Strict, so meeting the box at a single point, such as a corner, is no stretch.
        return from < to;
    };
    if (!cut(b.x - a.x, a.x, box.left, box.right) || !cut(b.y - a.y, a.y, box.top, box.bottom))
        return std::nullopt;
    return Stretch{from, to};
}

std::vector<std::optional<Box>> PlaceLabels(const std::vector<LabelRequest>& requests,
                                            const std::vector<Box>& obstacles,
                                            const std::vector<Segment>& lines, const Box& bounds,
                                            double gap) {
    std::vector<std::optional<Box>> placed(requests.size());
    // A copy, because each placed label is appended to it as an obstacle for the later ones.
    std::vector<Box> taken = obstacles;
    SegmentCells cells(lines, bounds);
    const Box inside = bounds.Grown(-gap);
    const auto first = [&](const LabelRequest& r, bool breaking) -> std::optional<Box> {
        for (const Anchor& a : r.anchors) {
            const Box box{a.x - r.width / 2.0, a.y - r.height / 2.0, a.x + r.width / 2.0,
                          a.y + r.height / 2.0};
            if (!box.Inside(inside))
                continue;
            // Only the candidate is grown, while taken holds bare boxes, so two labels end up at
            // least one gap apart, not two.
            const Box clear = box.Grown(gap);
            if (std::any_of(taken.begin(), taken.end(),
                            [&clear](const Box& t) { return clear.Overlaps(t); }) ||
                cells.Crossed(clear, r.owner, breaking))
                continue;
            return box;
        }
        return std::nullopt;
    };
    for (std::size_t n = 0; n < requests.size(); ++n) {
        placed[n] = first(requests[n], false);
        // The second pass starts only after every anchor has failed the first, so a clear but less
        // preferred place wins over breaking a line. Obstacles, other labels and unbreakable lines
        // still block it.
        if (!placed[n] && requests[n].mayBreak)
            placed[n] = first(requests[n], true);
        if (placed[n])
            taken.push_back(*placed[n]);
    }
    return placed;
}

std::vector<std::optional<Box>> PlaceLabels(const std::vector<LabelRequest>& requests,
                                            const std::vector<Box>& obstacles, const Box& bounds,
                                            double gap) {
    return PlaceLabels(requests, obstacles, {}, bounds, gap);
}

std::vector<Anchor> AnchorsAlong(const std::vector<std::vector<Anchor>>& pieces, const Box& bounds,
                                 double spacing, double minLength) {
    std::vector<Anchor> anchors;
    double visible = 0.0;
    for (const auto& piece : pieces) {
        // Starting at a full spacing makes the first visible point of each piece a candidate.
        double since = spacing; // along the line since the last candidate
        for (std::size_t n = 0; n < piece.size(); ++n) {
            if (!Contains(bounds, piece[n]))
                continue;
            if (n == 0 || !Contains(bounds, piece[n - 1])) {
                // Where the line comes into view.
                if (since >= spacing) {
                    anchors.push_back(piece[n]);
                    since = 0.0;
                }
                continue;
            }
            // Along the segment, a candidate every spacing pixels: a
            // simplified line has few points on its straighter stretches.
            const Anchor& a = piece[n - 1];
            const Anchor& b = piece[n];
            const double length = std::hypot(b.x - a.x, b.y - a.y);
            // Only segments with both ends in bounds count, summed over all pieces before the test
            // against minLength.
            visible += length;
            // With spacing 100, since 30 and length 250, candidates fall at 70 and 170; at stops
            // at 270 and since becomes 250 - 170 = 80. As since stays below a positive spacing
            // here, at starts above 0 and a zero-length segment never reaches the division.
            double at = spacing - since;
            for (; at <= length; at += spacing) {
                const double t = at / length;
                anchors.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
            }
            since = length - (at - spacing);
        }
    }
    if (visible < minLength)
        return {};
    // Stable, so candidates with equal x keep their order along the line.
    std::stable_sort(anchors.begin(), anchors.end(),
                     [](const Anchor& a, const Anchor& b) { return a.x > b.x; });
    return anchors;
}

std::size_t CountOverlaps(const std::vector<Box>& labels, const std::vector<Box>& obstacles) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Starting at i + 1 counts each pair of labels once.
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            count += labels[i].Overlaps(labels[j]);
        for (const Box& o : obstacles)
            count += labels[i].Overlaps(o);
    }
    return count;
}

std::size_t CountCrossings(const std::vector<Box>& labels, const std::vector<int>& owners,
                           const std::vector<Segment>& lines) {
    std::size_t count = 0;
    for (std::size_t n = 0; n < labels.size(); ++n) {
        const int owner = n < owners.size() ? owners[n] : -1;
        // Each line once, however many of its segments cross.
        std::vector<int> seen;
        for (const Segment& s : lines) {
            if ((owner >= 0 && s.owner == owner) || !Crosses(labels[n], s))
                continue;
            // Segments without an owner cannot be told to belong together, so each of them that
            // crosses counts separately.
            if (s.owner >= 0 && std::find(seen.begin(), seen.end(), s.owner) != seen.end())
                continue;
            seen.push_back(s.owner);
            ++count;
        }
    }
    return count;
}

} // namespace potmax::map
