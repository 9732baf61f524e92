#include "core/map/MapView.h"

#include <algorithm>
#include <cmath>

namespace potmax::map {

MapArea InitialArea(double Re, double Xe, double k) {
    const double width = k * (Re != 0.0 ? std::fabs(Re) : std::fabs(Xe));
    const double half = k * (Xe != 0.0 ? std::fabs(Xe) : std::fabs(Re));
    return {0.0, width, -half, half};
}

bool DrawableRange(double lower, double upper) {
    if (!std::isfinite(lower) || !std::isfinite(upper))
        return false;
    const double width = upper - lower;
    const double centre = std::fabs(lower / 2.0 + upper / 2.0);
    return std::isfinite(width) && width <= 1e12 && width >= 1e-9 * std::max(centre, 1.0);
}

} // namespace potmax::map
