/*
 * Computes which loads the map shows and how that view reacts to resizing, zooming and dragging. A
 * view is in one of three modes: home, recomputed from the circuit; pinned, rebuilt from a load
 * held at a screen point; or free. ZoomedAbout pins, MovedByUser frees, and Refitted reads the
 * mode to adapt the area to a new plot box. The functions take and return values, so the caller
 * has to store the result.
 */
#include "core/map/MapView.h"

#include <algorithm>
#include <cmath>

namespace potmax::map {

MapArea InitialArea(const Generator& g, double k) {
    const double Re = g.Re, Xe = g.Xe;
    // With Re 50, Xe -20 and k 2 the area is RL 0..100 and XL -40..40.
    const double width = k * (Re != 0.0 ? std::fabs(Re) : std::fabs(Xe));
    const double half = k * (Xe != 0.0 ? std::fabs(Xe) : std::fabs(Re));
    return {0.0, width, -half, half};
}

MapArea WithMargin(const MapArea& a, double share) {
    const double dx = (a.rlMax - a.rlMin) * share;
    const double dy = (a.xlMax - a.xlMin) * share;
    return {a.rlMin - dx, a.rlMax + dx, a.xlMin - dy, a.xlMax + dy};
}

MapArea EqualScaleView(const MapArea& a, double width, double height) {
    if (!(width > 0.0) || !(height > 0.0))
        return a;
    const double rlSize = a.rlMax - a.rlMin;
    const double xlSize = a.xlMax - a.xlMin;
    // Ohm per pixel: the larger of the two, so that the area fits both ways.
    const double scale = std::max(rlSize / width, xlSize / height);
    // Halving before adding keeps the sum of two huge limits from overflowing.
    const double rlCentre = a.rlMin / 2.0 + a.rlMax / 2.0;
    const double xlCentre = a.xlMin / 2.0 + a.xlMax / 2.0;
    const double rlHalf = scale * width / 2.0;
    const double xlHalf = scale * height / 2.0;
    return {rlCentre - rlHalf, rlCentre + rlHalf, xlCentre - xlHalf, xlCentre + xlHalf};
}

MapArea EqualScaleFromLeft(const MapArea& a, double width, double height) {
    if (!(width > 0.0) || !(height > 0.0))
        return a;
    // For 100 by 80 ohm on 200 by 100 pixels the scales are 0.5 and 0.8; 0.8 wins, and the view
    // becomes 160 ohm wide, with the extra 60 on the right.
    const double scale = std::max((a.rlMax - a.rlMin) / width, (a.xlMax - a.xlMin) / height);
    const double xlCentre = a.xlMin / 2.0 + a.xlMax / 2.0;
    const double xlHalf = scale * height / 2.0;
    return {a.rlMin, a.rlMin + scale * width, xlCentre - xlHalf, xlCentre + xlHalf};
}

MapArea KeepHorizontalScale(const MapArea& v, double width, double height) {
    if (!(width > 0.0) || !(height > 0.0))
        return v;
    // Only the width sets the scale, so unlike the two functions above this may show less of the
    // vertical range than v had.
    const double scale = (v.rlMax - v.rlMin) / width;
    const double xlCentre = v.xlMin / 2.0 + v.xlMax / 2.0;
    const double xlHalf = scale * height / 2.0;
    return {v.rlMin, v.rlMax, xlCentre - xlHalf, xlCentre + xlHalf};
}

bool DrawableRange(double lower, double upper) {
    if (!std::isfinite(lower) || !std::isfinite(upper))
        return false;
    const double width = upper - lower;
    const double centre = std::fabs(lower / 2.0 + upper / 2.0);
    // Two finite ends can still have an infinite difference. The lower limit grows with the
    // centre: around 1e6 ohm a range must be at least 1e-3 wide. A reversed range has a negative
    // width and fails.
    return std::isfinite(width) && width <= 1e12 && width >= 1e-9 * std::max(centre, 1.0);
}

bool Drawable(const MapArea& a) {
    return DrawableRange(a.rlMin, a.rlMax) && DrawableRange(a.xlMin, a.xlMax);
}

namespace {

// Differs by more than the rounding of the sums that made it.
bool Moved(double a, double b, double size) { return std::fabs(a - b) > 1e-9 * size; }

} // namespace

bool SamePlane(const Circuit& a, const Circuit& b) {
    // Exact comparison of the inputs of InitialArea; E and the load do not shape the home view, so
    // changing them keeps the plane.
    return a.generator.Re == b.generator.Re && a.generator.Xe == b.generator.Xe &&
           a.grid.k == b.grid.k;
}

MapArea HomeArea(const Circuit& c, bool equalScale, double width, double height) {
    const MapArea area = WithMargin(InitialArea(c.generator, c.grid.k), kViewMargin);
    // The loads that exist (RL >= 0) fill the plot; RL < 0 only in the margin.
    return equalScale ? EqualScaleFromLeft(area, width, height) : area;
}

MapArea PinnedArea(const Pin& pin, const ScreenBox& box) {
    const double right = box.left + box.width, bottom = box.top + box.height;
    // Each edge is the pinned load plus or minus its pixel distance times the scale. With RL 50
    // pinned 100 pixels from the left at 0.5 ohm a pixel, the left edge is 0.
    return {pin.load.RL - (pin.at.x - box.left) * pin.rlPerPixel,
            pin.load.RL + (right - pin.at.x) * pin.rlPerPixel,
            pin.load.XL - (bottom - pin.at.y) * pin.xlPerPixel,
            pin.load.XL + (pin.at.y - box.top) * pin.xlPerPixel};
}

ViewState ZoomedAbout(ViewState view, const MapMapping& m, ScreenPoint at, double notches) {
    // The same load about the same point: no rounding of ToLoad builds up.
    const bool same = view.pin && view.pin->at.x == at.x && view.pin->at.y == at.y;
    // A kept pin also keeps its own scale, so successive notches multiply that and not one derived
    // again from the area.
    Pin pin = same ? *view.pin : Pin{at, m.ToLoad(at), m.RLPerPixel(), m.XLPerPixel()};
    // Negative notches give a factor above 1 and zoom out.
    const double factor = std::pow(kZoomPerNotch, notches);
    pin.rlPerPixel *= factor;
    pin.xlPerPixel *= factor;
    const MapArea area = PinnedArea(pin, m.box);
    // Too close or too far to compute: the zoom stops where it was.
    if (!Drawable(area) && Drawable(view.area))
        return view;
    // Reached with an undrawable area only if the current one is undrawable too, so the user is
    // not locked into it.
    view.area = area;
    view.home = false;
    view.pin = pin;
    return view;
}

std::optional<MapArea> Refitted(const ViewState& view, const Circuit& c, bool equalScale,
                                const ScreenBox& box) {
    if (!view.set)
        return std::nullopt;
    const MapArea& now = view.area;
    MapArea fitted = now;
    // Home goes before the pin, and the pin before equal scale. With none of them fitted stays
    // equal to now, and the result is empty.
    if (view.home)
        fitted = HomeArea(c, equalScale, box.width, box.height);
    else if (view.pin)
        fitted = PinnedArea(*view.pin, box);
    else if (equalScale)
        fitted = KeepHorizontalScale(now, box.width, box.height);
    const double w = now.rlMax - now.rlMin, h = now.xlMax - now.xlMin;
    // Moves within rounding are dropped, so refitting to an unchanged box does not report a new
    // view.
    if (!Drawable(fitted) ||
        !(Moved(fitted.rlMin, now.rlMin, w) || Moved(fitted.rlMax, now.rlMax, w) ||
          Moved(fitted.xlMin, now.xlMin, h) || Moved(fitted.xlMax, now.xlMax, h)))
        return std::nullopt;
    return fitted;
}

bool Shows(const MapArea& area, ViewAxis axis, double lower, double upper) {
    return axis == ViewAxis::RL ? area.rlMin == lower && area.rlMax == upper
                                : area.xlMin == lower && area.xlMax == upper;
}

ViewState MovedByUser(ViewState view, ViewAxis axis, double lower, double upper) {
    // Cleared before the range is checked, so even a refused range ends home mode and drops the
    // pin.
    view.home = false;
    view.pin.reset();
    const bool rl = axis == ViewAxis::RL;
    // References into the local copy: writing min and max below changes the returned view, and the
    // other axis keeps its range.
    double& min = rl ? view.area.rlMin : view.area.xlMin;
    double& max = rl ? view.area.rlMax : view.area.xlMax;
    // Too close or too far to compute: the zoom stops where it was.
    if (!DrawableRange(lower, upper) && DrawableRange(min, max))
        return view;
    min = lower;
    max = upper;
    return view;
}

} // namespace potmax::map
