/*
 * Keeps a drawing in user coordinates and repaints it from the display list when the widget needs
 * painting. Drawing calls store the operation with the present corners and colours and then ask
 * for an update. Labels, painting and pointer moves all count from the inside of the border. Set
 * the background first, since that empties the list, and the scale before the drawing calls that
 * rely on it.
 */
#include "ui/plane/DrawingSurface.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace potmax {

DrawingSurface::DrawingSurface(QWidget* parent) : QFrame(parent) {
    // The sunken 3D border of a picture box, two pixels wide.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // Without tracking, moves would arrive only while a mouse button is held down.
    setMouseTracking(true);
}

void DrawingSurface::SetBackColor(const QColor& color) {
    backColor_ = color;
    drawing_.Clear();
    update();
}

void DrawingSurface::SetScale(double left, double top, double right, double bottom) {
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
    scaled_ = true;
}

PlaneCorners DrawingSurface::Corners() const {
    // Before SetScale, user units are pixels and y grows downwards: an inside of 200 by 100 pixels
    // has the corners (0, 0) and (200, 100).
    if (!scaled_) {
        const QSize inside = contentsRect().size();
        return PlaneCorners{0.0, 0.0, double(inside.width()), double(inside.height())};
    }
    return PlaneCorners{left_, top_, right_, bottom_};
}

PlaneMapping DrawingSurface::Mapping() const {
    const PlaneCorners c = Corners();
    const QSize inside = contentsRect().size();
    return PlaneMapping(c.left, c.top, c.right, c.bottom, inside.width(), inside.height());
}

void DrawingSurface::DrawLine(double x1, double y1, double x2, double y2) {
    DrawLine(x1, y1, x2, y2, foreColor_);
}

void DrawingSurface::DrawLine(double x1, double y1, double x2, double y2, const QColor& color) {
    drawing_.AddLine(Corners(), x1, y1, x2, y2, color);
    update();
}

void DrawingSurface::DrawCircle(double x, double y, double radius, const QColor& outline) {
    std::optional<QColor> fill;
    if (fillStyle_ == FillStyle::Solid)
        fill = fillColor_;
    drawing_.AddCircle(Corners(), x, y, radius, outline, fill);
    update();
}

void DrawingSurface::PlaceLabel(QLabel& label, double left, double top) {
    const PlaneMapping mapping = Mapping();
    const QRect inside = contentsRect();
    // A widget's position counts from its parent's outer corner, so the label must be a direct
    // child and the border's offset is added.
    label.move(inside.topLeft() + QPoint(mapping.PixelColumn(left), mapping.PixelRow(top)));
    // A child shows only inside the border, as on the drawing itself.
    const QRect visible = inside.intersected(label.geometry());
    // The mask is in the label's own coordinates: if the inside ends at column 101, a label 20
    // pixels wide at column 92 keeps its columns 0 to 9.
    if (visible == label.geometry())
        label.clearMask();
    else
        label.setMask(QRegion(visible.translated(-label.pos())));
}

void DrawingSurface::PaintDrawing(QPainter& painter, const QSizeF& area) const {
    painter.save();
    painter.setClipRect(QRectF(QPointF(0, 0), area), Qt::IntersectClip);
    painter.fillRect(QRectF(QPointF(0, 0), area), backColor_);
    drawing_.Replay(painter, area);
    painter.restore();
}

void DrawingSurface::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    const QRect inside = contentsRect();
    QPainter painter(this);
    painter.translate(inside.topLeft());
    PaintDrawing(painter, inside.size());
}

void DrawingSurface::mouseMoveEvent(QMouseEvent* event) {
    const QRectF inside = contentsRect();
    const QPointF at = event->position() - inside.topLeft();
    if (at.x() < 0 || at.y() < 0 || at.x() >= inside.width() || at.y() >= inside.height())
        return;
    const PlaneMapping mapping = Mapping();
    // Stored before the signal because Form2::PointerMoved reads it in its slot. The tool tip is
    // read after the signal because that slot sets it.
    lastPointer_ = at;
    emit MouseMoved(event->buttons(), event->modifiers(), static_cast<float>(mapping.X(at.x())),
                    static_cast<float>(mapping.Y(at.y())));
    // The read-out follows the cursor instead of waiting for a hover pause.
    if (!toolTip().isEmpty())
        QToolTip::showText(event->globalPosition().toPoint(), toolTip(), this);
}

} // namespace potmax
