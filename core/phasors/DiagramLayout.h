#pragma once

#include <optional>
#include <vector>

#include "core/phasors/CircuitPhasors.h"

namespace potmax::phasors {

enum class PhasorKind { E, VL, VZe, I };

// One arrow of the diagram, in volts on both axes (the current converted by
// the diagram's current scale), from its tail to its head.
struct DiagramArrow {
    PhasorKind kind = PhasorKind::E;
    bool optimum = false; // the conjugate load's, drawn lighter
    double x0 = 0.0;
    double y0 = 0.0;
    double x1 = 0.0;
    double y1 = 0.0;
    double magnitude = 0.0; // V or A, for the label
    double degrees = 0.0;   // the phasor's angle
};

// The angle phi from I to VL, as an arc about the origin.
struct PhiArc {
    double radius = 0.0;       // V
    double startDegrees = 0.0; // along I
    double spanDegrees = 0.0;  // phi, positive counter-clockwise
};

struct DiagramLayout {
    std::vector<DiagramArrow> arrows; // E, VL, VZe from VL's head, I; the optimum's after
    double voltsPerAmpere = 1.0;      // the current's own scale
    std::optional<PhiArc> phi;        // for the typed load, when it has a current
    // The box that holds the origin and every arrow, in volts.
    double xMin = 0.0;
    double xMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
};

// The phasor triangle E = VZe + VL and the current, for the typed load and,
// when given, the conjugate one on the same scales. The longest current
// arrow is drawn at 60 % of the longest voltage arrow.
DiagramLayout LayOutDiagram(const CircuitPhasors& load, const CircuitPhasors* optimum);

} // namespace potmax::phasors
