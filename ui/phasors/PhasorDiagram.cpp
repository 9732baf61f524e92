#include "ui/phasors/PhasorDiagram.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/common/NumberText.h"
#include "ui/phasors/PhasorStyle.h"
#include "ui/phasors/PhasorTexts.h"

namespace potmax {

namespace {

using phasors::DiagramArrow;
using phasors::PhasorKind;

// Diagram volts to pixels of the area, the same scale on both axes, y up.
struct Frame {
    double scale = 1.0;
    QPointF origin;
    QPointF At(double x, double y) const {
        return {origin.x() + (x * scale), origin.y() - (y * scale)};
    }
};

// Room kept around the arrows for their labels, in pixels.
struct Pads {
    double left = 0.0;
    double right = 0.0;
    double top = 0.0;
    double bottom = 0.0;
};

Frame FitFrame(const QRectF& area, const phasors::DiagramLayout& d, const Pads& pad) {
    const double dx = d.xMax - d.xMin;
    const double dy = d.yMax - d.yMin;
    const double w = std::max(1.0, area.width() - pad.left - pad.right);
    const double h = std::max(1.0, area.height() - pad.top - pad.bottom);
    Frame f;
    if (dx > 0.0 || dy > 0.0)
        f.scale = std::min(dx > 0.0 ? w / dx : HUGE_VAL, dy > 0.0 ? h / dy : HUGE_VAL);
    const double left = area.left() + pad.left + (w - dx * f.scale) / 2.0;
    const double top = area.top() + pad.top + (h - dy * f.scale) / 2.0;
    f.origin = QPointF(left - d.xMin * f.scale, top + d.yMax * f.scale);
    return f;
}

void PaintArrow(QPainter& painter, QPointF from, QPointF to, const QColor& colour, bool current,
                bool optimum, double head) {
    const QLineF line(from, to);
    const double length = line.length();
    QPen pen(colour, optimum ? 1.6 : 2.4);
    pen.setCapStyle(Qt::FlatCap);
    pen.setStyle(current ? Qt::DashLine : Qt::SolidLine);
    if (length < 0.5)
        return;
    const double h = std::min(head, 0.6 * length);
    const QPointF unit = (to - from) / length;
    const QPointF normal(-unit.y(), unit.x());
    const QPointF base = to - unit * h;
    painter.setPen(pen);
    painter.drawLine(from, current ? to - unit * (0.3 * h) : base);
    pen.setStyle(Qt::SolidLine);
    painter.setPen(pen);
    if (current) {
        // An open head: the current reads apart from the voltages.
        const QPointF wing = normal * (0.5 * h);
        painter.drawPolyline(QPolygonF({base + wing, to, base - wing}));
    } else {
        painter.setBrush(colour);
        painter.drawPolygon(QPolygonF({to, base + normal * (0.4 * h), base - normal * (0.4 * h)}));
        painter.setBrush(Qt::NoBrush);
    }
}

// The font's measures, each label's width taken once: the fit below places
// the labels some thirty times a paint.
class Measures {
public:
    explicit Measures(const QFont& font) : m_(font) {}
    double height() const { return m_.height(); }
    double horizontalAdvance(const QString& text) const {
        const auto found = widths_.constFind(text);
        if (found != widths_.constEnd())
            return *found;
        return *widths_.insert(text, m_.horizontalAdvance(text));
    }

private:
    QFontMetricsF m_;
    mutable QHash<QString, double> widths_;
};

// The box of a label beside point, on the side that direction points to:
// its corner or edge nearest the point sits a little away from it.
QRectF LabelBox(QPointF point, QPointF direction, const QString& text, const Measures& m) {
    const QSizeF size(m.horizontalAdvance(text) + 2.0, m.height());
    const double gap = 0.4 * m.height();
    const double len = std::hypot(direction.x(), direction.y());
    const QPointF d = len > 0.0 ? direction / len : QPointF(0.0, 1.0);
    QPointF topLeft = point + d * gap;
    topLeft.rx() -= size.width() * (0.5 - 0.5 * d.x());
    topLeft.ry() -= size.height() * (0.5 - 0.5 * d.y());
    return QRectF(topLeft, size);
}

struct PlacedLabel {
    QRectF box;
    QString text;
    QColor colour;
};

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// The first free place for a label: on its side, then (when it may) on the
// other, each a little further out step by step; where none is free, the first.
void Place(std::vector<PlacedLabel>& placed, QPointF at, QPointF out, bool mayFlip,
           const QString& text, const QColor& colour, const Measures& m) {
    const double len = std::hypot(out.x(), out.y());
    const QPointF unit = len > 0.0 ? out / len : QPointF(0.0, -1.0);
    const QRectF first = LabelBox(at, unit, text, m);
    for (int side = 0; side < (mayFlip ? 2 : 1); ++side) {
        const QPointF d = side == 0 ? unit : -unit;
        for (int step = 0; step < 4; ++step) {
            const QRectF box = LabelBox(at + d * (step * 0.8 * m.height()), d, text, m);
            const bool free = std::none_of(placed.begin(), placed.end(), [&](const PlacedLabel& p) {
                return p.box.intersects(box);
            });
            if (free) {
                placed.push_back({box, text, colour});
                return;
            }
        }
    }
    placed.push_back({first, text, colour});
}

// phi on its arc, E beyond its head (its middle is where an in-phase
// current ends), the other sides of the triangle across their middles away
// from the triangle, the current across its head.
std::vector<PlacedLabel> PlaceLabels(const DiagramScene& scene, const Frame& f, const Measures& m) {
    const phasors::DiagramLayout& d = scene.layout;
    std::vector<PlacedLabel> placed;
    // phi first, in the crowd about the origin; the arrows' labels make way.
    if (d.phi) {
        const double r = d.phi->radius * f.scale;
        const double middle = Radians(d.phi->startDegrees + d.phi->spanDegrees / 2.0);
        const QPointF out(std::cos(middle), -std::sin(middle));
        Place(placed, f.origin + out * r, out, true, scene.phiLabel,
              scene.palette.color(QPalette::Text), m);
    }
    for (std::size_t n = 0; n < d.arrows.size(); ++n) {
        const DiagramArrow& a = d.arrows[n];
        if (a.optimum && a.kind == PhasorKind::E)
            continue; // the same E as the load's
        const QColor colour = PhasorColour(a.kind, scene.palette, a.optimum);
        const QPointF tail = f.At(a.x0, a.y0), tip = f.At(a.x1, a.y1);
        // Each load's arrows come as E, VL, VZe, I.
        const std::size_t set = n - n % 4;
        const DiagramArrow& E = d.arrows[set];
        const DiagramArrow& VL = d.arrows[set + 1];
        const QPointF centre = (f.At(0, 0) + f.At(E.x1, E.y1) + f.At(VL.x1, VL.y1)) / 3.0;
        // Across the side, on the side away from the triangle's middle.
        QPointF at = (tail + tip) / 2.0;
        QPointF out(-(tip - tail).y(), (tip - tail).x());
        if (QPointF::dotProduct(out, at - centre) < 0.0)
            out = -out;
        if (a.kind == PhasorKind::E) {
            at = tip;
            out = tip - tail;
        } else if (a.kind == PhasorKind::I) {
            at = tip;
            if (QPointF::dotProduct(out, tip - centre) < 0.0)
                out = -out;
        }
        if (std::hypot(out.x(), out.y()) < 0.5)
            out = QPointF(0.0, -1.0); // a side too short to point anywhere: above
        Place(placed, at, out, a.kind != PhasorKind::E, scene.labels[n], colour, m);
    }
    return placed;
}

// What the arrows and labels cover at a scale, the origin at (0, 0).
QRectF Covered(const DiagramScene& scene, double scale, const Measures& m) {
    const phasors::DiagramLayout& d = scene.layout;
    const Frame f{scale, QPointF(0.0, 0.0)};
    QRectF all = QRectF(f.At(d.xMin, d.yMax), f.At(d.xMax, d.yMin)).normalized();
    for (const PlacedLabel& label : PlaceLabels(scene, f, m))
        all |= label.box;
    return all;
}

// The largest equal scale at which arrows and labels fit in area, centred.
// The labels keep their size in pixels while the points they hang on move
// with the scale, so the scale is searched for.
Frame FitWithLabels(const QRectF& area, const DiagramScene& scene, const Measures& m) {
    const double margin = 0.5 * m.height();
    const QSizeF room(std::max(1.0, area.width() - 2 * margin),
                      std::max(1.0, area.height() - 2 * margin));
    const auto fits = [&](double scale) {
        const QRectF c = Covered(scene, scale, m);
        return c.width() <= room.width() && c.height() <= room.height();
    };
    const Frame plain = FitFrame(area, scene.layout, {margin, margin, margin, margin});
    double low = 0.0, high = plain.scale;
    if (fits(high)) {
        low = high;
    } else {
        for (int step = 0; step < 30; ++step) {
            const double middle = (low + high) / 2.0;
            (fits(middle) ? low : high) = middle;
        }
    }
    // Labels that would leave the arrows too small may be cut at the edges.
    low = std::max(low, 0.4 * plain.scale);
    const QRectF c = Covered(scene, low, m);
    return Frame{low, area.center() - c.center()};
}

} // namespace

DiagramScene MakeDiagramScene(const phasors::CircuitPhasors& load,
                              const phasors::CircuitPhasors* optimum, const QPalette& palette,
                              int digits) {
    DiagramScene scene;
    scene.layout = phasors::LayOutDiagram(load, optimum);
    // The conjugate load's arrows by name only: their values are in the
    // figures beside, and would crowd the triangle.
    for (const DiagramArrow& a : scene.layout.arrows)
        scene.labels.push_back(a.optimum ? ArrowName(a) : ArrowLabel(a, digits));
    if (scene.layout.phi)
        scene.phiLabel = PhiLabel(scene.layout.phi->spanDegrees, digits);
    scene.scaleNote =
        QCoreApplication::translate("PhasorTexts", "tensioni in V; corrente su scala propria, "
                                                   "1 A come %1 V")
            .arg(ShortText(scene.layout.voltsPerAmpere, digits));
    scene.palette = palette;
    scene.empty = false;
    return scene;
}

void PaintDiagram(QPainter& painter, const QRectF& area, const DiagramScene& scene) {
    painter.save();
    painter.setClipRect(area);
    painter.fillRect(area, scene.palette.brush(QPalette::Base));
    if (scene.empty) {
        painter.restore();
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    const phasors::DiagramLayout& d = scene.layout;
    const Measures m(painter.font());
    // The bottom line holds the note on the scales.
    const Frame f = FitWithLabels(area.adjusted(0, 0, 0, -1.5 * m.height()), scene, m);

    // The axes through the origin, faint.
    QColor axis = scene.palette.color(QPalette::Text);
    axis.setAlpha(70);
    painter.setPen(QPen(axis, 1.0));
    painter.drawLine(QPointF(area.left(), f.origin.y()), QPointF(area.right(), f.origin.y()));
    painter.drawLine(QPointF(f.origin.x(), area.top()), QPointF(f.origin.x(), area.bottom()));

    const double head = 0.9 * m.height();
    for (const DiagramArrow& a : d.arrows) {
        if (a.optimum && a.kind == PhasorKind::E)
            continue;
        PaintArrow(painter, f.At(a.x0, a.y0), f.At(a.x1, a.y1),
                   PhasorColour(a.kind, scene.palette, a.optimum), a.kind == PhasorKind::I,
                   a.optimum, head);
    }
    if (d.phi) {
        const double r = d.phi->radius * f.scale;
        const QRectF box(f.origin - QPointF(r, r), QSizeF(2 * r, 2 * r));
        painter.setPen(QPen(scene.palette.color(QPalette::Text), 1.2));
        painter.drawArc(box, int(std::lround(d.phi->startDegrees * 16.0)),
                        int(std::lround(d.phi->spanDegrees * 16.0)));
    }
    // Labels last, over the lines.
    QColor ground = scene.palette.color(QPalette::Base);
    ground.setAlpha(200); // the lines under a label stay in sight
    for (const PlacedLabel& label : PlaceLabels(scene, f, m)) {
        painter.fillRect(label.box, ground);
        painter.setPen(label.colour);
        painter.drawText(label.box, Qt::AlignCenter, label.text);
    }
    painter.setPen(scene.palette.color(QPalette::PlaceholderText));
    painter.drawText(area.adjusted(6, 0, -6, -4), Qt::AlignLeft | Qt::AlignBottom, scene.scaleNote);
    painter.restore();
}

PhasorDiagram::PhasorDiagram(QWidget* parent) : QWidget(parent) {
    setMinimumSize(240, 220);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PhasorDiagram::SetScene(DiagramScene scene) {
    scene_ = std::move(scene);
    update();
}

void PhasorDiagram::Clear() {
    scene_ = DiagramScene{};
    scene_.palette = palette();
    update();
}

void PhasorDiagram::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    PaintDiagram(painter, rect(), scene_);
}

} // namespace potmax
