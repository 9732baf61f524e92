/*
 * Keeps one fixed drawing per network as a compile-time table of parts, and gives out a view of
 * the table together with the label of each part. The small builders fill in the fields that a
 * kind of part does not use. Wires stop at the edge of each box or circle, so moving a symbol
 * means moving the wire ends around it too. A part's index links it to its label, and for
 * impedances it is also the position in the network's Z array.
 */
#include "core/thevenin/Schematic.h"

#include <array>

namespace potmax::thevenin {

namespace {

using K = PartKind;

// The rails and the terminals that every network shares.
constexpr double kTop = kSchematicTop, kBottom = kSchematicBottom, kLeft = 60,
                 kEnds = kSchematicEnds;

constexpr SchematicPart W(double x0, double y0, double x1, double y1) {
    return {K::Wire, x0, y0, x1, y1, 0, false};
}
// A part placed at a single point repeats that point as its second end.
constexpr SchematicPart Src(double x, double y, int index) {
    return {K::Source, x, y, x, y, index};
}
constexpr SchematicPart Box(double x, double y, int index, bool vertical) {
    return {K::Impedance, x, y, x, y, index, vertical};
}
constexpr SchematicPart Dot(double x, double y) { return {K::Node, x, y, x, y, 0, false}; }
constexpr SchematicPart End(double y, int index) {
    return {K::Terminal, kEnds, y, kEnds, y, index};
}

// Wire gaps are computed from the same sizes the header publishes for the symbols, so a change of
// size there moves the wire ends here.
constexpr double kHalfBox = kBoxLength / 2, kRadius = kSourceRadius;

// E0 on the left, Z1 on the top rail, Z2 down at x = 230 and, in the second
// network, Z3 on the top rail after it.
constexpr double kShunt = 230, kSourceY = 115, kShuntY = 115;

// Z1 is centred on 160 and is 56 long, so the top rail breaks from 132 to 188. The source at 115
// with radius 18 leaves a gap from 97 to 133 in the left wire.
constexpr std::array kDivider{
    W(kLeft, kTop, kLeft, kSourceY - kRadius),
    W(kLeft, kSourceY + kRadius, kLeft, kBottom),
    W(kLeft, kTop, 160 - kHalfBox, kTop),
    W(160 + kHalfBox, kTop, kEnds, kTop),
    W(kLeft, kBottom, kEnds, kBottom),
    W(kShunt, kTop, kShunt, kShuntY - kHalfBox),
    W(kShunt, kShuntY + kHalfBox, kShunt, kBottom),
    Src(kLeft, kSourceY, 0),
    Box(160, kTop, 0, false),
    Box(kShunt, kShuntY, 1, true),
    Dot(kShunt, kTop),
    Dot(kShunt, kBottom),
    End(kTop, 0),
    End(kBottom, 1),
};

// Z1 sits at 145 and Z3 at 295, so the rail between them runs from 173 to 267 and the junction at
// 230 falls on it.
constexpr std::array kDividerSeries{
    W(kLeft, kTop, kLeft, kSourceY - kRadius),
    W(kLeft, kSourceY + kRadius, kLeft, kBottom),
    W(kLeft, kTop, 145 - kHalfBox, kTop),
    W(145 + kHalfBox, kTop, 295 - kHalfBox, kTop),
    W(295 + kHalfBox, kTop, kEnds, kTop),
    W(kLeft, kBottom, kEnds, kBottom),
    W(kShunt, kTop, kShunt, kShuntY - kHalfBox),
    W(kShunt, kShuntY + kHalfBox, kShunt, kBottom),
    Src(kLeft, kSourceY, 0),
    Box(145, kTop, 0, false),
    Box(kShunt, kShuntY, 1, true),
    Box(295, kTop, 2, false),
    Dot(kShunt, kTop),
    Dot(kShunt, kBottom),
    End(kTop, 0),
    End(kBottom, 1),
};

// Each source below its impedance, the two branches side by side.
constexpr double kSecond = 220, kBoxY = 82, kTwoSourceY = 150;

// In each branch the box spans 54 to 110 and the circle 132 to 168, which leaves a short wire
// between them. The top rail is unbroken, as no impedance lies along it.
constexpr std::array kTwoSources{
    W(kLeft, kTop, kEnds, kTop),
    W(kLeft, kBottom, kEnds, kBottom),
    W(kLeft, kTop, kLeft, kBoxY - kHalfBox),
    W(kLeft, kBoxY + kHalfBox, kLeft, kTwoSourceY - kRadius),
    W(kLeft, kTwoSourceY + kRadius, kLeft, kBottom),
    W(kSecond, kTop, kSecond, kBoxY - kHalfBox),
    W(kSecond, kBoxY + kHalfBox, kSecond, kTwoSourceY - kRadius),
    W(kSecond, kTwoSourceY + kRadius, kSecond, kBottom),
    Box(kLeft, kBoxY, 0, true),
    Src(kLeft, kTwoSourceY, 0),
    Box(kSecond, kBoxY, 1, true),
    Src(kSecond, kTwoSourceY, 1),
    Dot(kSecond, kTop),
    Dot(kSecond, kBottom),
    End(kTop, 0),
    End(kBottom, 1),
};

} // namespace

// The tables have static storage, so the returned span stays valid for the whole run. Divider
// leaves the switch and shares the final return.
std::span<const SchematicPart> SchematicOf(Network network) {
    switch (network) {
        case Network::DividerSeries:
            return kDividerSeries;
        case Network::TwoSources:
            return kTwoSources;
        case Network::Divider:
            break;
    }
    return kDivider;
}

// Index 0 of a source reads "E1" only where there are two sources, otherwise "E0". Impedance
// labels count from 1, so index 2 is "Z3".
std::string PartName(Network network, const SchematicPart& part) {
    switch (part.kind) {
        case PartKind::Source:
            if (network == Network::TwoSources)
                return part.index == 0 ? "E1" : "E2";
            return "E0";
        case PartKind::Impedance:
            return "Z" + std::to_string(part.index + 1);
        case PartKind::Terminal:
            return part.index == 0 ? "A" : "B";
        case PartKind::Wire:
        case PartKind::Node:
            break;
    }
    return {};
}

} // namespace potmax::thevenin
