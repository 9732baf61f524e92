#pragma once

#include <vector>

#include "core/GridMapping.h"
#include "core/GridRun.h"

// The loads a grid command tried, for drawing them: the student sees that
// the grid can only pick one of its own (N + 1)^2 loads.
//
//   GridLoads({.E = 100, .Re = 50, .Xe = 20, .k = 10, .N = 4, ...})
//   // 25 loads, RL 0, 125 .. 500 and XL -200, -100 .. 200 ohm
namespace potmax::map {

// Above this N the dots would cover the map.
inline constexpr Integer kMostGridDots = 40;

struct GridLoadSet {
    std::vector<LoadPoint> loads; // i along RL, then j along XL: loads[i * (N + 1) + j]
    LoadPoint optimum;            // the load of (iMax, jMax), one of loads
};

// Every load of run's grid through the grid's own index-to-load mapping;
// no loads when N > kMostGridDots.
GridLoadSet GridLoads(const GridRun& run);

// Whether run was computed for this circuit and k, so that its loads belong
// on a map of it.
bool RunOfCircuit(const GridRun& run, double E, double Re, double Xe, double k);

} // namespace potmax::map
