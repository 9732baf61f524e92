#pragma once

#include <QColor>
#include <QFrame>

#include "ui/plane/DisplayList.h"
#include "ui/plane/PlaneMapping.h"

class QLabel;

namespace potmax {

// A picture box used as a drawing surface: a single sunken border, a user
// coordinate system over the inside of the border, lines, filled circles and
// labels placed in that system, and mouse moves reported in it. Whatever is
// drawn is kept in a display list and painted afresh at the screen's pixel
// ratio, so it survives being covered or moved to another screen until the
// widget goes away.
class DrawingSurface : public QFrame {
    Q_OBJECT
public:
    enum class FillStyle { Transparent, Solid };

    explicit DrawingSurface(QWidget* parent = nullptr);

    // Clears the drawing to this colour.
    void SetBackColor(const QColor& color);
    QColor BackColor() const { return backColor_; }
    void SetForeColor(const QColor& color) { foreColor_ = color; }
    QColor ForeColor() const { return foreColor_; }
    void SetFillColor(const QColor& color) { fillColor_ = color; }
    QColor FillColor() const { return fillColor_; }
    void SetFillStyle(FillStyle style) { fillStyle_ = style; }
    FillStyle CurrentFillStyle() const { return fillStyle_; }

    // The user coordinates of the top-left and bottom-right corners.
    void SetScale(double left, double top, double right, double bottom);
    PlaneMapping Mapping() const;

    // One pixel wide, solid, from the pixel of one end to that of the other.
    void DrawLine(double x1, double y1, double x2, double y2);
    void DrawLine(double x1, double y1, double x2, double y2, const QColor& color);
    // Radius in units of the horizontal axis; filled with the fill colour when
    // the fill style is solid.
    void DrawCircle(double x, double y, double radius, const QColor& outline);
    // Puts the top-left corner of a child label at a user point.
    void PlaceLabel(QLabel& label, double left, double top);

    // What has been drawn, in order.
    const DisplayList& Drawing() const { return drawing_; }
    // The background and the drawing over an area of `area` logical pixels
    // from the painter's origin: the inside of the border at any resolution.
    void PaintDrawing(QPainter& painter, const QSizeF& area) const;

    // Where the pointer was at the last reported move, in continuous pixels
    // of the drawing area.
    QPointF LastPointer() const { return lastPointer_; }

signals:
    void MouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    PlaneCorners Corners() const;

    DisplayList drawing_;
    QPointF lastPointer_;
    QColor backColor_{255, 255, 255};
    QColor foreColor_{0, 0, 0};
    QColor fillColor_{0, 0, 0};
    FillStyle fillStyle_ = FillStyle::Transparent;
    double left_ = 0.0;
    double top_ = 0.0;
    double right_ = 0.0;
    double bottom_ = 0.0;
    bool scaled_ = false;
};

} // namespace potmax
