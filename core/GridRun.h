#pragma once

#include <optional>

#include "core/Circuit.h"
#include "core/CircuitState.h"
#include "core/Integer.h"

// What a finished grid command computed, kept beside the grid so that later
// readers (the power map, the data export) describe that grid and not the
// entries as they stand now.
namespace potmax {

struct GridRun {
    Generator generator;
    GridSpec grid;
    double Pmax = 0.0;
    Integer iMax = 0;
    Integer jMax = 0;
    Load optimum; // the load of cell (iMax, jMax), as ComputeOptimumLoad gives it
};

// The run that s holds right after ComputePowerGrid and FindMaximumPower.
// The optimum comes from the same arithmetic as ComputeOptimumLoad but does
// not touch the record; nullopt when it would not be finite.
std::optional<GridRun> DescribeGridRun(const CircuitState& s);

// Whether run was computed for this circuit's generator and k, so that its
// loads belong on a plane of it (N only says how finely it was sampled).
bool GridOfCircuit(const GridRun& run, const Circuit& c);

} // namespace potmax
