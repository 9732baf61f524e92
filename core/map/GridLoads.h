#pragma once

#include <vector>

#include "core/GridMapping.h"
#include "core/GridRun.h"

// The loads a grid command tried, for drawing them: the student sees that
// the grid can only pick one of its own (N + 1)^2 loads.
//
//   GridLoads({.generator = {100, 50, 20}, .grid = {4, 10}, ...})
//   // 25 loads, RL 0, 125 .. 500 and XL -200, -100 .. 200 ohm
namespace potmax::map {

// Above this N the dots would cover the map.
inline constexpr Integer kMostGridDots = 40;

struct GridLoadSet {
    std::vector<Load> loads; // i along RL, then j along XL: loads[i * (N + 1) + j]
    Load optimum;            // the load of (iMax, jMax), one of loads
};

// Every load of run's grid through the grid's own index-to-load mapping;
// no loads when N > kMostGridDots.
GridLoadSet GridLoads(const GridRun& run);

} // namespace potmax::map
