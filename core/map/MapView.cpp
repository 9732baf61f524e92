#include "core/map/MapView.h"

#include <algorithm>
#include <cmath>

namespace potmax::map {

MapArea InitialArea(const Generator& g, double k) {
    const double Re = g.Re, Xe = g.Xe;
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
    const double rlCentre = a.rlMin / 2.0 + a.rlMax / 2.0;
    const double xlCentre = a.xlMin / 2.0 + a.xlMax / 2.0;
    const double rlHalf = scale * width / 2.0;
    const double xlHalf = scale * height / 2.0;
    return {rlCentre - rlHalf, rlCentre + rlHalf, xlCentre - xlHalf, xlCentre + xlHalf};
}

MapArea KeepHorizontalScale(const MapArea& v, double width, double height) {
    if (!(width > 0.0) || !(height > 0.0))
        return v;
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
    return std::isfinite(width) && width <= 1e12 && width >= 1e-9 * std::max(centre, 1.0);
}

} // namespace potmax::map
