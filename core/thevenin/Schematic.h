#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/thevenin/Thevenin.h"

// The three networks as schematics: parts placed on a drawing of
// kSchematicWidth x kSchematicHeight units, y growing downwards, which the
// window scales onto its painter.
namespace potmax::thevenin {

inline constexpr double kSchematicWidth = 420.0;
inline constexpr double kSchematicHeight = 230.0;

// The terminals A (top) and B (bottom): where a load is connected.
inline constexpr double kSchematicEnds = 360.0;
inline constexpr double kSchematicTop = 40.0;
inline constexpr double kSchematicBottom = 190.0;

enum class PartKind : std::uint8_t {
    Wire,      // from (x0, y0) to (x1, y1)
    Source,    // a sine source centred on (x0, y0), its + upwards
    Impedance, // a box centred on (x0, y0), along a vertical or a horizontal wire
    Terminal,  // an open end at (x0, y0): A above, B below
    Node,      // a junction dot at (x0, y0)
};

struct SchematicPart {
    PartKind kind = PartKind::Wire;
    double x0 = 0.0;
    double y0 = 0.0;
    double x1 = 0.0;
    double y1 = 0.0;
    int index = 0;         // Source: 0 E0 or E1, 1 E2; Impedance: 0 Z1 ...; Terminal: 0 A, 1 B
    bool vertical = false; // Impedance
};

// The parts of the network, wires first.
std::span<const SchematicPart> SchematicOf(Network network);

// The part's name as the steps write it: "E0", "Z2", "A"; empty for wires
// and junctions.
std::string PartName(Network network, const SchematicPart& part);

// The size of a source's circle and of an impedance's box, in units.
inline constexpr double kSourceRadius = 18.0;
inline constexpr double kBoxLength = 56.0;
inline constexpr double kBoxWidth = 24.0;

} // namespace potmax::thevenin
