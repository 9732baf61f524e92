#include "core/map/AxisTop.h"

#include <cmath>

namespace potmax::map {

double AxisTop(double value) {
    if (!(value > 0.0) || !std::isfinite(value))
        return value;
    constexpr double kSteps[] = {1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0};
    const double decade = std::pow(10.0, std::floor(std::log10(value)));
    for (const double step : kSteps) {
        const double top = step * decade;
        // A hair of rounding in the decade must not skip the step the value is on.
        if (top >= value * (1.0 - 1e-12))
            return top >= value ? top : value;
    }
    return 10.0 * decade;
}

} // namespace potmax::map
