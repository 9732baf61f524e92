#pragma once

#include <cstddef>
#include <optional>
#include <vector>

// Labels on a plot that never cover one another nor anything the plot
// marks: each label has the places along its line where it may sit, in the
// order it prefers them, and takes the first one that is inside the plot and
// clear of every obstacle and of the labels placed before it. A label with
// no such place is left out, as is a line too short to carry it.
//
//   Box plot{0, 0, 400, 300};
//   std::vector<LabelRequest> wanted = {{40, 16, {{390, 150}, {200, 20}}}};
//   PlaceLabels(wanted, {{180, 10, 220, 30}}, plot, 2.0);
//   // {nullopt}: (390, 150) reaches past the edge, (200, 20) lies on the
//   // obstacle; with no obstacle it would be the box centred on (200, 20).
//
// Coordinates are device pixels with y growing downwards; no Qt, so that
// any layer (lines of equal power, of equal efficiency) shares one rule.
namespace potmax::map {

struct Box {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    // Overlapping by more than a touch: boxes that share an edge do not.
    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool Inside(const Box& outer) const {
        return left >= outer.left && right <= outer.right && top >= outer.top &&
               bottom <= outer.bottom;
    }
    Box Grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
};

struct Anchor {
    double x = 0.0;
    double y = 0.0;
};

struct LabelRequest {
    double width = 0.0; // of the label's box, padding included
    double height = 0.0;
    std::vector<Anchor> anchors; // candidate centres, the preferred first
};

// One entry per request, in the order given (earlier requests win a place
// first): the box it takes, or nullopt when it stays unlabelled. gap keeps a
// few pixels clear round obstacles and other labels.
std::vector<std::optional<Box>> PlaceLabels(const std::vector<LabelRequest>& requests,
                                            const std::vector<Box>& obstacles, const Box& bounds,
                                            double gap);

// The candidate centres along a polyline as it is drawn: points of it inside
// bounds, one every `spacing` pixels of the line's length, the rightmost
// first (on the circles round an optimum their right sides are furthest
// apart). Empty when the visible line is shorter than minLength.
std::vector<Anchor> AnchorsAlong(const std::vector<std::vector<Anchor>>& pieces, const Box& bounds,
                                 double spacing, double minLength);

// Pairs of boxes that overlap, among themselves or with an obstacle.
std::size_t CountOverlaps(const std::vector<Box>& labels, const std::vector<Box>& obstacles);

} // namespace potmax::map
