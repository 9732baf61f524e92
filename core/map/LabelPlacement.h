#pragma once

#include <cstddef>
#include <optional>
#include <vector>

// Labels on a plot that never cover one another nor anything the plot
// marks: each label has the places along its line where it may sit, in the
// order it prefers them, and takes the first one that is inside the plot and
// clear of every obstacle, of the labels placed before it and of every line
// drawn but the one it names. A label with no such place is left out, as is
// a line too short to carry it.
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
    int owner = -1;              // the line it names and may sit on; -1 none
    // Where no place is clear, it may take one across lines that can break
    // under it (which the caller then draws with a gap there).
    bool mayBreak = false;
};

// A straight piece of a line the plot draws; owner names the line (-1: a line
// no label names). A breakable line gives way to a label that may break it.
struct Segment {
    Anchor from;
    Anchor to;
    int owner = -1;
    bool breakable = false;
};

// A polyline as its segments, all of one owner.
void AddPolyline(std::vector<Segment>& lines, const std::vector<Anchor>& points, int owner,
                 bool breakable = false);

// Where the segment from a to b runs through the inside of box, as its t
// from..to (0 at a, 1 at b); empty when it only touches the box or misses it.
struct Stretch {
    double from = 0.0;
    double to = 0.0;
};
std::optional<Stretch> StretchInside(Anchor a, Anchor b, const Box& box);

// Whether the segment runs through the inside of box (touching its edge does not).
inline bool Crosses(const Box& box, const Segment& segment) {
    return StretchInside(segment.from, segment.to, box).has_value();
}

// One entry per request, in the order given (earlier requests win a place
// first): the box it takes, or nullopt when it stays unlabelled. gap keeps a
// few pixels clear round obstacles, lines and other labels.
std::vector<std::optional<Box>> PlaceLabels(const std::vector<LabelRequest>& requests,
                                            const std::vector<Box>& obstacles,
                                            const std::vector<Segment>& lines, const Box& bounds,
                                            double gap);
// With no lines.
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

// Labels crossed by a line other than the one they name (owners[n] for
// labels[n], -1 for none): one for each such label and line.
std::size_t CountCrossings(const std::vector<Box>& labels, const std::vector<int>& owners,
                           const std::vector<Segment>& lines);

} // namespace potmax::map
