#pragma once

#include <optional>

#include "core/Circuit.h"
#include "core/map/PowerField.h"
#include "core/optimum/Constraint.h"

class QCustomPlot;
class QCPRange;

namespace potmax {

// The first section of the map when a constraint is chosen: P along the
// constraint's line of loads (against RL, or against |ZL| on the ray of a
// fixed angle) in place of P(RL) at XL = -Xe, with its maximum and the free
// Pmax both marked, for the circuit's generator and typed load. Returns the
// locus whose t the section's keys are, empty when the constraint has no line
// of loads and P(RL) stays.
std::optional<optimum::Locus> ShowLocusSection(QCustomPlot& plot, const Circuit& c,
                                               optimum::Constraint constraint,
                                               const map::MapArea& view);

// Back to P(RL): what ShowLocusSection added goes.
void HideLocusSection(QCustomPlot& plot);

// The efficiency RL / (Re + RL) in percent on the section's right axis, for
// its keys, the t of the loads along keyLine, with the point of largest power
// on both curves marked at markKey.
void ShowEfficiency(QCustomPlot& plot, double Re, const optimum::Locus& keyLine,
                    std::optional<double> markKey);

} // namespace potmax
