#pragma once

#include <QString>
#include <optional>

#include "core/Circuit.h"
#include "core/GridRun.h"

namespace potmax {

// The panel's block "Ottimi con vincolo": every constrained case for the
// typed load, each with its load, P, its share of Pmax and the efficiency,
// in figures of `digits` significant digits (17: the exact values); with a
// frequency above 0, each load's reactance also as its component.
QString ConstrainedOptimaText(const Circuit& c, int digits = 6, double frequency = 0);

// The legend's tooltip about the grid's dots: why there are none (no grid,
// another circuit, N above the limit) or how many there are.
QString GridDotsTip(const std::optional<GridRun>& run, bool ofThisCircuit);

} // namespace potmax
