#pragma once

#include <optional>

#include "core/map/PowerField.h"
#include "core/optimum/Constraint.h"

namespace potmax::map {

// The stretch of the locus inside area, as its t from..to (from >= tMin); empty
// when the locus does not cross it (touching a corner is not crossing).
struct LocusSpan {
    double from = 0.0;
    double to = 0.0;
};
std::optional<LocusSpan> VisibleSpan(const optimum::Locus& locus, const MapArea& area);

} // namespace potmax::map
