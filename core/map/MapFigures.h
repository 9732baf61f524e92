#pragma once

#include <optional>

#include "core/Circuit.h"
#include "core/GridRun.h"
#include "core/map/PowerField.h"

namespace potmax::map {

// Why the theoretical optimum is there or not.
enum class Theory {
    Defined,    // Re > 0: E^2 / (4 Re) at RL = Re, XL = -Xe
    NoMaximum,  // Re = 0: the power grows without a bound
    NotPassive, // Re < 0: the generator gives power of its own
    TooLarge,   // Re > 0, but E^2 / (4 Re) is past the largest double
};

// Why the entered load has a power or not.
enum class LoadOutcome {
    Ok,
    ZeroImpedance, // Re + RL and Xe + XL are both zero
    TooSmall,      // the squares of the impedance fall below the smallest double
    TooLarge,      // a step overflowed
};

// What the map's side panel reports, computed once per circuit.
struct MapFigures {
    // The conjugate load and the largest power E^2 / (4 Re); only for Re > 0,
    // where that maximum exists.
    Theory theory = Theory::NoMaximum;
    bool theoryDefined = false;
    double rlOptimum = 0.0;
    double xlOptimum = 0.0;
    double pmaxTheory = 0.0;

    // The entered load: its power (empty when the load has none), its share
    // of the theoretical maximum in percent and the efficiency RL / (Re + RL),
    // which only a passive generator has.
    double RL = 0.0;
    double XL = 0.0;
    LoadOutcome load = LoadOutcome::Ok;
    std::optional<double> loadPower;
    std::optional<double> loadPercent;
    std::optional<double> efficiency;

    // The last grid: its own circuit's maximum, and its Pmax against it in
    // percent.
    std::optional<double> gridTheory;
    std::optional<double> gridDifferencePercent;
};

// For the circuit's generator and load.
MapFigures ComputeMapFigures(const Circuit& c, const std::optional<GridRun>& run);

Theory TheoryOf(const Generator& g);

// Whether E² is a double: past it every power on the map is undefined.
bool PowersFinite(const Generator& g);

// The power of the load-power sequence on the load, as the commands compute
// it; empty when the load has none.
std::optional<double> LoadPower(const Generator& g, const Load& load);
// The same with the cause when there is none.
LoadOutcome LoadPowerOutcome(const Generator& g, const Load& load, double& p);

} // namespace potmax::map
