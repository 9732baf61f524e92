#include "ui/plane/DrawingSurface.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace potmax {

DrawingSurface::DrawingSurface(QWidget* parent) : QFrame(parent) {
    // The sunken 3D border of a picture box, two pixels wide.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setMouseTracking(true);
}

void DrawingSurface::SetBackColor(const QColor& color) {
    backColor_ = color;
    image_ = QImage();
    FitImage();
    update();
}

void DrawingSurface::SetScale(double left, double top, double right, double bottom) {
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
    scaled_ = true;
}

PlaneMapping DrawingSurface::Mapping() const {
    const QSize inside = contentsRect().size();
    if (!scaled_)
        return PlaneMapping(0.0, 0.0, inside.width(), inside.height(), inside.width(),
                            inside.height());
    return PlaneMapping(left_, top_, right_, bottom_, inside.width(), inside.height());
}

QPointF DrawingSurface::CellCentre(double x, double y) const {
    const PlaneMapping mapping = Mapping();
    return QPointF(mapping.PixelColumn(x) + 0.5, mapping.PixelRow(y) + 0.5);
}

void DrawingSurface::DrawLine(double x1, double y1, double x2, double y2) {
    DrawLine(x1, y1, x2, y2, foreColor_);
}

void DrawingSurface::DrawLine(double x1, double y1, double x2, double y2, const QColor& color) {
    FitImage();
    QPainter painter(&image_);
    // A square cap one pixel wide covers whole pixels from end to end, at any
    // pixel ratio.
    painter.setPen(QPen(color, 1.0, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(QLineF(CellCentre(x1, y1), CellCentre(x2, y2)));
    update();
}

void DrawingSurface::DrawCircle(double x, double y, double radius, const QColor& outline) {
    FitImage();
    const PlaneMapping mapping = Mapping();
    const double r = mapping.HorizontalPixels(radius);
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(outline, 1.0));
    if (fillStyle_ == FillStyle::Solid)
        painter.setBrush(fillColor_);
    painter.drawEllipse(QPointF(mapping.Column(x), mapping.Row(y)), r, r);
    update();
}

void DrawingSurface::PlaceLabel(QLabel& label, double left, double top) {
    const PlaneMapping mapping = Mapping();
    const QRect inside = contentsRect();
    label.move(inside.topLeft() + QPoint(mapping.PixelColumn(left), mapping.PixelRow(top)));
    // A child shows only inside the border, as on the drawing itself.
    const QRect visible = inside.intersected(label.geometry());
    if (visible == label.geometry())
        label.clearMask();
    else
        label.setMask(QRegion(visible.translated(-label.pos())));
}

void DrawingSurface::FitImage() {
    const qreal ratio = devicePixelRatioF();
    const QSize size = contentsRect().size() * ratio;
    if (!image_.isNull() && image_.size() == size && image_.devicePixelRatio() == ratio)
        return;
    QImage fitted(size, QImage::Format_RGB32);
    fitted.setDevicePixelRatio(ratio);
    fitted.fill(backColor_);
    if (!image_.isNull()) {
        QPainter painter(&fitted);
        painter.drawImage(QPointF(0, 0), image_);
    }
    image_ = fitted;
}

void DrawingSurface::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    FitImage();
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), image_);
}

void DrawingSurface::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    FitImage();
}

void DrawingSurface::mouseMoveEvent(QMouseEvent* event) {
    const QRectF inside = contentsRect();
    const QPointF at = event->position() - inside.topLeft();
    if (at.x() < 0 || at.y() < 0 || at.x() >= inside.width() || at.y() >= inside.height())
        return;
    const PlaneMapping mapping = Mapping();
    emit MouseMoved(event->buttons(), event->modifiers(), static_cast<float>(mapping.X(at.x())),
                    static_cast<float>(mapping.Y(at.y())));
    // The read-out follows the cursor instead of waiting for a hover pause.
    if (!toolTip().isEmpty())
        QToolTip::showText(event->globalPosition().toPoint(), toolTip(), this);
}

} // namespace potmax
