#pragma once

#include <optional>

#include "core/CircuitState.h"
#include "core/Integer.h"

namespace potmax {

// What a finished grid command computed, kept beside the grid so that later
// readers (the power map, the data export) describe that grid and not the
// entries as they stand now.
struct GridRun {
    double E = 0.0;
    double Re = 0.0;
    double Xe = 0.0;
    double k = 0.0;
    Integer N = 0;
    double Pmax = 0.0;
    Integer iMax = 0;
    Integer jMax = 0;
    double RLott = 0.0; // the load of cell (iMax, jMax), as ComputeOptimumLoad gives it
    double XLott = 0.0;
};

// The run that s holds right after ComputePowerGrid and FindMaximumPower.
// RLott and XLott come from the same arithmetic as ComputeOptimumLoad but do
// not touch the record; nullopt when they would not be finite.
std::optional<GridRun> DescribeGridRun(const CircuitState& s);

} // namespace potmax
