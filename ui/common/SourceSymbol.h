#pragma once

#include <QBrush>
#include <QColor>
#include <QPointF>

class QPainter;

namespace potmax {

// The sign of a sinusoidal source, alike in every schematic the program
// shows: a circle of wire on the ground, one period of a sine across it.
struct SourceInks {
    QColor wire;
    QBrush ground;
    QColor ink; // the sine
};

void DrawSourceSymbol(QPainter& p, QPointF centre, double radius, const SourceInks& inks);

} // namespace potmax
