#pragma once

#include "core/map/PowerField.h"

namespace potmax::map {

// The loads the map shows before any zoom: RL from 0 to k |Re|, XL from
// -k |Xe| to k |Xe|. A zero reactance takes the height of the resistance,
// and a zero resistance the width of the reactance, so the area never
// collapses while one of the two is not zero.
MapArea InitialArea(const Generator& g, double k);

// The area grown on every side by share of its width and of its height: a
// marker on its edge (the optimum with k = 1) is drawn whole.
MapArea WithMargin(const MapArea& area, double share);

// The smallest view round the same centre that holds area and gives one ohm
// the same length on both axes of a plot width x height pixels across.
MapArea EqualScaleView(const MapArea& area, double width, double height);

// The view that keeps the centre and the horizontal scale of view on a plot
// width x height pixels across: the vertical range follows, one ohm as long
// as on the horizontal axis.
MapArea KeepHorizontalScale(const MapArea& view, double width, double height);

// The share of the margin round the first view.
inline constexpr double kViewMargin = 0.04;

// Whether a range of loads can still be drawn: finite ends, wider than
// 1e-9 of its centre's size (1 ohm at least) and at most 1e12 ohm.
bool DrawableRange(double lower, double upper);

} // namespace potmax::map
