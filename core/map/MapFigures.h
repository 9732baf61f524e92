#pragma once

#include <optional>

#include "core/GridRun.h"
#include "core/map/PowerField.h"

namespace potmax::map {

// What the map's side panel reports, computed once per circuit.
struct MapFigures {
    // The conjugate load and the largest power E^2 / (4 Re); only for Re > 0,
    // where that maximum exists.
    bool theoryDefined = false;
    double rlOptimum = 0.0;
    double xlOptimum = 0.0;
    double pmaxTheory = 0.0;

    // The entered load: its power (empty when the load has none), its share
    // of the theoretical maximum in percent and the efficiency RL / (Re + RL).
    double RL = 0.0;
    double XL = 0.0;
    std::optional<double> loadPower;
    std::optional<double> loadPercent;
    std::optional<double> efficiency;

    // The last grid: its Pmax against the theory of its own circuit, in percent.
    std::optional<double> gridDifferencePercent;
};

MapFigures ComputeMapFigures(const MapCircuit& c, double RL, double XL,
                             const std::optional<GridRun>& run);

// The theoretical maximum, when it exists; the percentages of the lines of
// equal power refer to it.
std::optional<double> TheoreticalMaximum(const MapCircuit& c);

// The power of the load-power sequence on RL + jXL, as the commands compute
// it; empty when the load has none.
std::optional<double> LoadPower(const MapCircuit& c, double RL, double XL);

} // namespace potmax::map
