#pragma once

#include <optional>

#include "core/Circuit.h"
#include "core/map/MapMapping.h"
#include "core/optimum/Constraint.h"

// The load's marker dragged on the power map, without Qt: the pixels the
// pointer has moved since the drag began, turned into a load by the map's
// own scale and, while a constraint is chosen, slid along its locus.
//
//   const PixelScale s = PixelScaleOf(MapMapping::OfField({0, 500, -200, 200}, 1000, 800));
//   // 0.5 ohm a pixel across and up
//   LoadDrag drag(optimum::Constraint::None, {50, -20}, s);
//   drag.At(10, 4)   // {55, -22}: right and down
//   LoadDrag(optimum::Constraint::FixedReactance, {50, -20}, s).At(10, 4)   // {55, -20}
namespace potmax::map {

// Ohm a logical pixel along each axis, as the map's mapping has them.
struct PixelScale {
    double rl = 0.0;
    double xl = 0.0;
};
PixelScale PixelScaleOf(const MapMapping& m);

class LoadDrag {
public:
    // From the load the entries held when the drag began; constraint's locus
    // is the one through that load, and stays so for the whole drag.
    LoadDrag(optimum::Constraint constraint, const Load& start, PixelScale scale);

    // The load dx pixels to the right and dy pixels down from where the drag
    // began. Free: RL stays >= 0 (or at the start's, when that is below).
    // On a locus: the point of the locus nearest to the free load, no nearer
    // to its origin than a pixel where the origin would lose the angle.
    Load At(double dx, double dy) const;

    // Where Esc puts it back.
    const Load& Start() const { return start_; }
    const std::optional<optimum::Locus>& Path() const { return locus_; }

private:
    Load start_;
    PixelScale scale_;
    std::optional<optimum::Locus> locus_;
    double leastT_ = 0.0;
};

} // namespace potmax::map
