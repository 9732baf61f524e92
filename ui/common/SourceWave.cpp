/*
 * Builds one sine period as a path of 48 straight segments, leaving pen and painting to the
 * caller.
 */
#include "ui/common/SourceWave.h"

#include <cmath>
#include <numbers>

namespace potmax {

QPainterPath SourceWave(QPointF centre, double radius) {
    QPainterPath wave;
    // With radius 10 the wave reaches 7 either side and 4.2 up and down.
    const double half = radius * 0.7;
    const int steps = 48;
    for (int n = 0; n <= steps; ++n) {
        const double t = static_cast<double>(n) / steps;
        const QPointF point(centre.x() - half + 2 * half * t,
                            centre.y() - half * 0.6 * std::sin(2 * std::numbers::pi * t));
        if (n == 0)
            wave.moveTo(point);
        else
            wave.lineTo(point);
    }
    return wave;
}

} // namespace potmax
