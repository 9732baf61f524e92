/*
 * Paints the symbol in two layers, the filled circle first and the sine over it, which the ground
 * would otherwise cover.
 */
#include "ui/common/SourceSymbol.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace potmax {

void DrawSourceSymbol(QPainter& p, QPointF centre, double radius, const SourceInks& inks) {
    p.setPen(QPen(inks.wire, 2));
    p.setBrush(inks.ground);
    p.drawEllipse(centre, radius, radius);
    QPainterPath wave;
    const double half = radius * 0.7;
    const int steps = 48;
    for (int n = 0; n <= steps; ++n) {
        const double t = static_cast<double>(n) / steps;
        // Minus because y grows downwards, so the wave rises first; with radius 10 it swings 4.2.
        const QPointF point(centre.x() - half + 2 * half * t,
                            centre.y() - half * 0.6 * std::sin(2 * std::numbers::pi * t));
        if (n == 0)
            wave.moveTo(point);
        else
            wave.lineTo(point);
    }
    p.setPen(QPen(inks.ink, 1.5));
    // With the ground brush still set, drawPath would fill the open curve.
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
}

} // namespace potmax
