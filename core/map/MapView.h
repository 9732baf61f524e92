#pragma once

#include <optional>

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
// Both ranges of an area.
bool Drawable(const MapArea& area);

// What the map shows: the loads in view; whether a view was set for the
// plane shown (it is set again for another generator or k, or on the way
// back home); whether it is still the first view, fitted again to the plot
// as its size changes, or one the user dragged or zoomed to.
struct ViewState {
    MapArea area;
    bool set = false;
    bool home = true;
};

enum class ViewAxis { RL, XL };

// The plane of loads a view is set for: the generator's Re and Xe, and k.
bool SamePlane(const Circuit& a, const Circuit& b);

// The first view of c's plane on a plot width x height logical pixels across:
// with equal scale one ohm has the same length on both axes.
MapArea HomeArea(const Circuit& c, bool equalScale, double width, double height);

// The view on a plot that took the size width x height: the first view
// fitted again, or with equal scale the same ohm per pixel across; empty
// when the view stays (none set, no move past the rounding, not drawable).
std::optional<MapArea> Refitted(const ViewState& view, const Circuit& c, bool equalScale,
                                double width, double height);

// Whether area shows [lower, upper] on axis.
bool Shows(const MapArea& area, ViewAxis axis, double lower, double upper);

// The view after the user dragged or zoomed one axis to [lower, upper]: no
// longer the first one. A range that cannot be drawn, where the one in view
// can, is not taken: the zoom stops where it was.
ViewState MovedByUser(ViewState view, ViewAxis axis, double lower, double upper);

} // namespace potmax::map
