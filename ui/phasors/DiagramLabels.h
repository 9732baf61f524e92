#pragma once

#include <QColor>
#include <QFontMetricsF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

#include "core/map/LabelPlacement.h"
#include "ui/phasors/PhasorDiagram.h"

namespace potmax {

// Diagram volts to pixels of the area, the same scale on both axes, y up.
struct DiagramFrame {
    double scale = 1.0;
    QPointF origin;
    QPointF At(double x, double y) const {
        return {origin.x() + (x * scale), origin.y() - (y * scale)};
    }
};

struct DiagramLabel {
    QRectF box;
    QString text;
    QColor colour;
    bool placed = true; // false: no clear place, this is its first
};

// The lines the diagram draws on frame f: every arrow from tail to head and
// the arc of phi, which no label may cross.
std::vector<map::Segment> DiagramLines(const DiagramScene& scene, const DiagramFrame& f);

// The labels by the map's rule: phi first on its arc, E beyond its head, the
// other sides of each triangle across their middles away from it, each
// current across its head; each takes the first place inside bounds on its
// side (or the other, or square to it), step by step further out, clear of
// the lines and of the labels before it; one with no such place takes its
// first.
std::vector<DiagramLabel> PlaceDiagramLabels(const DiagramScene& scene, const DiagramFrame& f,
                                             const QFontMetricsF& metrics, const QRectF& bounds);

// The frame and the labels as PaintDiagram lays them out in area.
struct DiagramOnScreen {
    DiagramFrame frame;
    std::vector<DiagramLabel> labels;
};
DiagramOnScreen LayOutOnScreen(const QRectF& area, const DiagramScene& scene,
                               const QFontMetricsF& metrics);

} // namespace potmax
