/*
 * Records lines and circles as data and later paints them through a QPainter. Each operation is
 * stored with the corners in force when it was added, so a later change of scale leaves earlier
 * drawings where they were. Nothing becomes pixels before Replay, which maps the operations to the
 * area it is given. List order is painting order, so later operations cover earlier ones.
 */
#include "ui/plane/DisplayList.h"

#include <QPainter>
#include <algorithm>

#include "ui/plane/PlaneMapping.h"

namespace potmax {

namespace {

PlaneMapping MappingOf(const PlaneCorners& c, const QSizeF& area) {
    return PlaneMapping(c.left, c.top, c.right, c.bottom, area.width(), area.height());
}

// The middle of the pixel holding a user point.
QPointF CellCentre(const PlaneMapping& mapping, double x, double y) {
    // A pen one pixel wide centred on a half fills one pixel; on a whole number it would straddle
    // two. Column 12.3 gives 12.5.
    return QPointF(mapping.PixelColumn(x) + 0.5, mapping.PixelRow(y) + 0.5);
}

void PaintLine(QPainter& painter, const DrawOp& op, const QSizeF& area) {
    const PlaneMapping mapping = MappingOf(op.corners, area);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A square cap one pixel wide covers whole pixels from end to end, at any
    // pixel ratio.
    painter.setPen(QPen(op.pen, 1.0, Qt::SolidLine, Qt::SquareCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QLineF(CellCentre(mapping, op.x1, op.y1), CellCentre(mapping, op.x2, op.y2)));
}

void PaintCircle(QPainter& painter, const DrawOp& op, const QSizeF& area) {
    const PlaneMapping mapping = MappingOf(op.corners, area);
    const double r = mapping.HorizontalPixels(op.radius);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(op.pen, 1.0));
    if (op.fill)
        painter.setBrush(*op.fill);
    else
        painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(mapping.Column(op.x1), mapping.Row(op.y1)), r, r);
}

} // namespace

void DisplayList::AddLine(const PlaneCorners& corners, double x1, double y1, double x2, double y2,
                          const QColor& pen) {
    const DrawOp op{DrawOp::Kind::Line, corners, x1, y1, x2, y2, 0.0, pen, std::nullopt};
    // The match includes corners and colour. The new copy goes to the end, so line, circle, line
    // becomes circle, line, with the line on top.
    const auto earlier = std::find(ops_.begin(), ops_.end(), op);
    if (earlier != ops_.end())
        ops_.erase(earlier);
    ops_.push_back(op);
}

void DisplayList::AddCircle(const PlaneCorners& corners, double x, double y, double radius,
                            const QColor& outline, std::optional<QColor> fill) {
    // Repeats are kept: a circle's antialiased edge blends with what is below it, so a second copy
    // changes pixels.
    ops_.push_back(DrawOp{DrawOp::Kind::Circle, corners, x, y, 0.0, 0.0, radius, outline, fill});
}

void DisplayList::Replay(QPainter& painter, const QSizeF& area) const {
    painter.save();
    for (const DrawOp& op : ops_) {
        if (op.kind == DrawOp::Kind::Line)
            PaintLine(painter, op, area);
        else
            PaintCircle(painter, op, area);
    }
    painter.restore();
}

} // namespace potmax
