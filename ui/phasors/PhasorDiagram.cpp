#include "ui/phasors/PhasorDiagram.h"

#include <QCoreApplication>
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

Frame FitFrame(const QRectF& area, const phasors::DiagramLayout& d, double padX, double padY) {
    const double dx = d.xMax - d.xMin;
    const double dy = d.yMax - d.yMin;
    const double w = std::max(1.0, area.width() - 2.0 * padX);
    const double h = std::max(1.0, area.height() - 2.0 * padY);
    Frame f;
    if (dx > 0.0 || dy > 0.0)
        f.scale = std::min(dx > 0.0 ? w / dx : HUGE_VAL, dy > 0.0 ? h / dy : HUGE_VAL);
    const double left = area.left() + padX + (w - dx * f.scale) / 2.0;
    const double top = area.top() + padY + (h - dy * f.scale) / 2.0;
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

// A label beside point, on the side that direction points to.
void PaintLabel(QPainter& painter, QPointF point, QPointF direction, const QString& text,
                const QColor& colour) {
    const QFontMetricsF m(painter.font());
    const QSizeF size(m.horizontalAdvance(text) + 2.0, m.height());
    const double gap = 0.4 * m.height();
    const double len = std::hypot(direction.x(), direction.y());
    const QPointF d = len > 0.0 ? direction / len : QPointF(0.0, 1.0);
    // The box's corner nearest the point sits `gap` away from it along d.
    QPointF topLeft = point + d * gap;
    topLeft.rx() -= size.width() * (0.5 - 0.5 * d.x());
    topLeft.ry() -= size.height() * (0.5 - 0.5 * d.y());
    painter.setPen(colour);
    painter.drawText(QRectF(topLeft, size), Qt::AlignCenter, text);
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

} // namespace

DiagramScene MakeDiagramScene(const phasors::CircuitPhasors& load,
                              const phasors::CircuitPhasors* optimum, const QPalette& palette) {
    DiagramScene scene;
    scene.layout = phasors::LayOutDiagram(load, optimum);
    for (const DiagramArrow& a : scene.layout.arrows)
        scene.labels.push_back(ArrowLabel(a));
    if (scene.layout.phi)
        scene.phiLabel = PhiLabel(scene.layout.phi->spanDegrees);
    scene.scaleNote =
        QCoreApplication::translate("PhasorTexts", "tensioni in V; corrente su scala propria, "
                                                   "1 A come %1 V")
            .arg(ShortText(scene.layout.voltsPerAmpere));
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
    const QFontMetricsF m(painter.font());
    double widest = 0.0;
    for (const QString& label : scene.labels)
        widest = std::max(widest, m.horizontalAdvance(label));
    const double padX = std::min(0.25 * area.width(), 0.75 * widest);
    const double padY = 2.5 * m.height();
    const Frame f = FitFrame(area.adjusted(0, 0, 0, -m.height()), d, padX, padY);

    // The axes through the origin, faint.
    QColor axis = scene.palette.color(QPalette::Text);
    axis.setAlpha(70);
    painter.setPen(QPen(axis, 1.0));
    painter.drawLine(QPointF(area.left(), f.origin.y()), QPointF(area.right(), f.origin.y()));
    painter.drawLine(QPointF(f.origin.x(), area.top()), QPointF(f.origin.x(), area.bottom()));

    const double head = 0.9 * m.height();
    for (std::size_t n = 0; n < d.arrows.size(); ++n) {
        const DiagramArrow& a = d.arrows[n];
        if (a.optimum && a.kind == PhasorKind::E)
            continue; // the same E as the load's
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
        const double middle = Radians(d.phi->startDegrees + d.phi->spanDegrees / 2.0);
        const QPointF out(std::cos(middle), -std::sin(middle));
        PaintLabel(painter, f.origin + out * r, out, scene.phiLabel,
                   scene.palette.color(QPalette::Text));
    }

    // Labels last, over the lines: the triangle's sides outwards from its
    // middle, the current at its head.
    for (std::size_t n = 0; n < d.arrows.size(); ++n) {
        const DiagramArrow& a = d.arrows[n];
        if (a.optimum && a.kind == PhasorKind::E)
            continue;
        const QColor colour = PhasorColour(a.kind, scene.palette, a.optimum);
        const QPointF tail = f.At(a.x0, a.y0), tip = f.At(a.x1, a.y1);
        if (a.kind == PhasorKind::I) {
            PaintLabel(painter, tip, tip - tail, scene.labels[n], colour);
            continue;
        }
        // Each load's arrows come as E, VL, VZe, I.
        const std::size_t set = n - n % 4;
        const DiagramArrow& E = d.arrows[set];
        const DiagramArrow& VL = d.arrows[set + 1];
        const QPointF centre = (f.At(0, 0) + f.At(E.x1, E.y1) + f.At(VL.x1, VL.y1)) / 3.0;
        const QPointF mid = (tail + tip) / 2.0;
        QPointF out = mid - centre;
        if (std::hypot(out.x(), out.y()) < 2.0) {
            // A flat triangle: E below the axis, the others above.
            out = QPointF(0.0, a.kind == PhasorKind::E ? 1.0 : -1.0);
        }
        PaintLabel(painter, mid, out, scene.labels[n], colour);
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
