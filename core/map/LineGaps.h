#pragma once

#include <vector>

#include "core/map/LabelPlacement.h"

// The parts of a straight line that lie outside a set of boxes, so that a
// line can pass under labels without a clip region (slow on every painter):
//
//   PartsOutside({0, 0}, {10, 0}, {{4, -1, 6, 1}})   // {{0, 0.4}, {0.6, 1}}
namespace potmax::map {

struct Part {
    double from = 0.0; // along the line, 0 at its start and 1 at its end
    double to = 0.0;
};

// In order along the line; boxes it only touches do not cut it.
std::vector<Part> PartsOutside(Anchor start, Anchor end, const std::vector<Box>& boxes);

// The pieces of a polyline outside the boxes, in order: the whole polyline
// when no box cuts it.
std::vector<std::vector<Anchor>> PolylineOutside(const std::vector<Anchor>& points,
                                                 const std::vector<Box>& boxes);

} // namespace potmax::map
