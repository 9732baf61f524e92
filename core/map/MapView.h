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

// The same from the left edge of area: the width a plot wider than the area
// asks for goes to the right, so that no more of RL < 0 shows than area has.
MapArea EqualScaleFromLeft(const MapArea& area, double width, double height);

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

// A load held under a point of the screen while the wheel zooms about it,
// and the ohm per logical pixel it is shown at, across and down.
struct Pin {
    ScreenPoint at;
    Load load;
    double rlPerPixel = 0.0;
    double xlPerPixel = 0.0;
};

// What the map shows: the loads in view; whether a view was set for the
// plane shown (it is set again for another generator or k, or on the way
// back home); whether it is still the first view, fitted again to the plot
// as its size changes, or one the user dragged or zoomed to; the load the
// last zoom holds under the pointer, which stays there however the plot's
// margins move.
struct ViewState {
    MapArea area;
    bool set = false;
    bool home = true;
    std::optional<Pin> pin;
};

// One notch of the wheel shows this share of the view's width and height.
inline constexpr double kZoomPerNotch = 0.85;

enum class ViewAxis { RL, XL };

// The plane of loads a view is set for: the generator's Re and Xe, and k.
bool SamePlane(const Circuit& a, const Circuit& b);

// The first view of c's plane on a plot width x height logical pixels across:
// with equal scale one ohm has the same length on both axes.
MapArea HomeArea(const Circuit& c, bool equalScale, double width, double height);

// The view on a plot laid out on box: the first view fitted again; a pinned
// load where it was on the screen at the same ohm per pixel; otherwise, with
// equal scale, the same ohm per pixel across. Empty when the view stays
// (none set, no move past the rounding, not drawable).
std::optional<MapArea> Refitted(const ViewState& view, const Circuit& c, bool equalScale,
                                const ScreenBox& box);

// The area of box that shows pin's load at pin's point, at its ohm per pixel.
MapArea PinnedArea(const Pin& pin, const ScreenBox& box);

// The view after notches of the wheel (in when positive) about the point at
// of the screen the view m shows: the load under it stays under it. Further
// notches about the same point keep the same load. A view that cannot be
// drawn, where the one in view can, is not taken.
ViewState ZoomedAbout(ViewState view, const MapMapping& m, ScreenPoint at, double notches);

// Whether area shows [lower, upper] on axis.
bool Shows(const MapArea& area, ViewAxis axis, double lower, double upper);

// The view after the user dragged one axis to [lower, upper]: no longer the
// first one, and no load pinned. A range that cannot be drawn, where the one in view
// can, is not taken: the zoom stops where it was.
ViewState MovedByUser(ViewState view, ViewAxis axis, double lower, double upper);

} // namespace potmax::map
