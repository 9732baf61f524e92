/*
 * Turns a pointer offset in pixels into a load. The offset is always counted from the load at the
 * start of the drag, so no error builds up between calls, and it is then limited to RL >= 0 or
 * projected onto the locus.
 */
#include "core/map/LoadDrag.h"

#include <algorithm>
#include <cmath>

namespace potmax::map {

PixelScale PixelScaleOf(const MapMapping& m) {
    if (!(m.box.width > 0.0) || !(m.box.height > 0.0))
        return {};
    return {m.RLPerPixel(), m.XLPerPixel()};
}

LoadDrag::LoadDrag(optimum::Constraint constraint, const Load& start, PixelScale scale) :
    start_(start), scale_(scale) {
    if (constraint == optimum::Constraint::None)
        return;
    const optimum::ConstraintCase& c = optimum::CaseOf(constraint);
    locus_ = c.locus(start);
    // A ray through the origin keeps its angle only off the origin.
    if (c.given == optimum::Given::Angle)
        leastT_ = std::min(scale.rl, scale.xl);
}

Load LoadDrag::At(double dx, double dy) const {
    // A box without size gives a zero scale, and the load then stays put.
    if (!(scale_.rl > 0.0) || !(scale_.xl > 0.0) || !std::isfinite(scale_.rl) ||
        !std::isfinite(scale_.xl))
        return start_;
    const Load free{start_.RL + dx * scale_.rl, start_.XL - dy * scale_.xl};
    if (!locus_)
        return {std::max(free.RL, std::min(start_.RL, 0.0)), free.XL};
    const optimum::Locus& l = *locus_;
    // Projection onto the direction, which gives the nearest point when that vector has unit
    // length.
    const double t =
        (free.RL - l.origin.RL) * l.direction.RL + (free.XL - l.origin.XL) * l.direction.XL;
    return l.At(std::max(t, leastT_));
}

} // namespace potmax::map
