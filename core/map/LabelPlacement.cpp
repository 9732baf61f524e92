/*
 * Finds free places for labels on a plot by trying candidate centres in order. AnchorsAlong turns
 * a drawn line into such candidates, PlaceLabels takes the first that fits for each request, and
 * CountOverlaps counts the collisions in a set of boxes. Nothing is kept between calls, but within
 * PlaceLabels the list of taken boxes grows with every label placed, so the order of the requests
 * decides which one wins a contested place.
 */
#include "core/map/LabelPlacement.h"

#include <algorithm>
#include <cmath>

namespace potmax::map {

namespace {

bool Contains(const Box& b, const Anchor& a) {
    return a.x >= b.left && a.x <= b.right && a.y >= b.top && a.y <= b.bottom;
}

} // namespace

std::vector<std::optional<Box>> PlaceLabels(const std::vector<LabelRequest>& requests,
                                            const std::vector<Box>& obstacles, const Box& bounds,
                                            double gap) {
    std::vector<std::optional<Box>> placed(requests.size());
    std::vector<Box> taken = obstacles;
    const Box inside = bounds.Grown(-gap);
    for (std::size_t n = 0; n < requests.size(); ++n) {
        const LabelRequest& r = requests[n];
        for (const Anchor& a : r.anchors) {
            const Box box{a.x - r.width / 2.0, a.y - r.height / 2.0, a.x + r.width / 2.0,
                          a.y + r.height / 2.0};
            if (!box.Inside(inside))
                continue;
            // Only the candidate is grown, not the boxes in taken, so the gap counts once between
            // neighbours: with gap 2, a box ending at 100 lets the next begin at 102.
            const Box clear = box.Grown(gap);
            if (std::any_of(taken.begin(), taken.end(),
                            [&clear](const Box& t) { return clear.Overlaps(t); }))
                continue;
            placed[n] = box;
            taken.push_back(box);
            break;
        }
    }
    return placed;
}

std::vector<Anchor> AnchorsAlong(const std::vector<std::vector<Anchor>>& pieces, const Box& bounds,
                                 double spacing, double minLength) {
    std::vector<Anchor> anchors;
    double visible = 0.0;
    for (const auto& piece : pieces) {
        // Starting at a full spacing makes the first visible point a candidate.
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
            visible += length;
            // since carries the distance over from earlier segments: with spacing 50 and since 0,
            // a segment of 120 gets candidates at 50 and 100 and leaves since at 20, so the next
            // one comes 30 into the following segment. spacing must be above 0 for the loop to
            // end.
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
    // Stable, so that candidates with equal x keep their order along the line.
    std::stable_sort(anchors.begin(), anchors.end(),
                     [](const Anchor& a, const Anchor& b) { return a.x > b.x; });
    return anchors;
}

std::size_t CountOverlaps(const std::vector<Box>& labels, const std::vector<Box>& obstacles) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Starting at i + 1 counts a pair of labels once.
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            count += labels[i].Overlaps(labels[j]);
        for (const Box& o : obstacles)
            count += labels[i].Overlaps(o);
    }
    return count;
}

} // namespace potmax::map
