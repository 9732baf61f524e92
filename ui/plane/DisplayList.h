#pragma once

#include <QColor>
#include <QSizeF>
#include <optional>
#include <vector>

class QPainter;

namespace potmax {

// The user coordinates of a drawing area's top-left and bottom-right corners.
struct PlaneCorners {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    bool operator==(const PlaneCorners&) const = default;
};

// One drawing operation in the user coordinates in force when it was drawn.
struct DrawOp {
    enum class Kind { Line, Circle };
    Kind kind = Kind::Line;
    PlaneCorners corners;
    double x1 = 0.0; // a line's first end, a circle's centre
    double y1 = 0.0;
    double x2 = 0.0; // a line's second end
    double y2 = 0.0;
    double radius = 0.0; // a circle's, in units of the horizontal axis
    QColor pen;
    std::optional<QColor> fill; // a circle's solid fill
    bool operator==(const DrawOp&) const = default;
};

// What has been drawn on a surface, kept as data and painted again onto any
// QPainter at any resolution: the screen, an image, an SVG or PDF file, a
// printer page. Lines are one logical pixel wide from the pixel of one end to
// that of the other; circles are round, their radius measured across.
class DisplayList {
public:
    // An opaque line covers whole pixels, so a line drawn again over itself
    // leaves the pixels it would leave without its earlier copy: that copy is
    // dropped and the list does not grow with repeated drawings.
    void AddLine(const PlaneCorners& corners, double x1, double y1, double x2, double y2,
                 const QColor& pen);
    void AddCircle(const PlaneCorners& corners, double x, double y, double radius,
                   const QColor& outline, std::optional<QColor> fill);
    void Clear() { ops_.clear(); }

    const std::vector<DrawOp>& Ops() const { return ops_; }

    // Paints every operation, in order, over a drawing area of `area` logical
    // pixels whose top-left corner is the painter's origin.
    void Replay(QPainter& painter, const QSizeF& area) const;

private:
    std::vector<DrawOp> ops_;
};

} // namespace potmax
