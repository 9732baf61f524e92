#pragma once

#include "core/map/PowerField.h"

namespace potmax::map {

// The loads the map shows before any zoom: RL from 0 to k |Re|, XL from
// -k |Xe| to k |Xe|. A zero reactance takes the height of the resistance,
// and a zero resistance the width of the reactance, so the area never
// collapses while one of the two is not zero.
MapArea InitialArea(double Re, double Xe, double k);

// Whether a range of loads can still be drawn: finite ends, wider than
// 1e-9 of its centre's size (1 ohm at least) and at most 1e12 ohm.
bool DrawableRange(double lower, double upper);

} // namespace potmax::map
