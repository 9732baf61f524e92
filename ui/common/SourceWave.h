#pragma once

#include <QPainterPath>
#include <QPointF>

namespace potmax {

// The sign of a sinusoidal source: one period of a sine across its circle,
// drawn alike in every schematic the program shows.
QPainterPath SourceWave(QPointF centre, double radius);

} // namespace potmax
