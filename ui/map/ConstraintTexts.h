#pragma once

#include <QString>
#include <optional>

#include "core/GridRun.h"
#include "core/map/ConstrainedOptima.h"

namespace potmax {

// The choice's items, in the order of map::Constraint: "nessuno",
// "reattanza fissa", "carico resistivo", "angolo fisso".
QString ConstraintName(map::Constraint constraint);

// Why a case has no optimum, in a few words ("nessun ottimo: ...").
QString NoOptimumText(map::NoOptimum reason);

// The panel's block "Ottimi con vincolo": the three cases for the typed load
// RL + jXL, each with its load, P, its share of Pmax and the efficiency, in
// figures of `digits` significant digits (17: the exact values).
QString ConstrainedOptimaText(const map::MapCircuit& c, double RL, double XL, int digits = 6);

// The legend's tooltip about the grid's dots: why there are none (no grid,
// another circuit, N above the limit) or how many there are.
QString GridDotsTip(const std::optional<GridRun>& run, bool ofThisCircuit);

} // namespace potmax
