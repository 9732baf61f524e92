/*
 * Turns a circuit's phasors into a scene and paints it: faint axes, arrows, the arc of phi,
 * labels, then the note on the scales. The scene holds volts and texts but no pixels; each paint
 * fits it afresh to the area and the painter's font. The widget keeps one scene and hands it to
 * PaintDiagram, while LaidOut repeats the same fitting with the same font and rectangle, so that
 * it reports what is painted.
 */
#include "ui/phasors/PhasorDiagram.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ui/common/NumberText.h"
#include "ui/phasors/DiagramLabels.h"
#include "ui/phasors/PhasorStyle.h"
#include "ui/phasors/PhasorTexts.h"

namespace potmax {

namespace {

using phasors::DiagramArrow;
using phasors::PhasorKind;

void PaintArrow(QPainter& painter, QPointF from, QPointF to, const QColor& colour, bool current,
                bool optimum, double head) {
    const QLineF line(from, to);
    const double length = line.length();
    QPen pen(colour, optimum ? 1.6 : 2.4);
    // Flat, so the shaft ends where it is told: a square cap would run on by half the pen's width.
    pen.setCapStyle(Qt::FlatCap);
    pen.setStyle(current ? Qt::DashLine : Qt::SolidLine);
    // Also keeps the division by length below away from zero.
    if (length < 0.5)
        return;
    // A short arrow keeps some shaft: with head 14, one 10 pixels long gets a head of 6.
    const double h = std::min(head, 0.6 * length);
    const QPointF unit = (to - from) / length;
    const QPointF normal(-unit.y(), unit.x());
    const QPointF base = to - unit * h;
    painter.setPen(pen);
    // A voltage's shaft stops at the base of its filled head, so the thick line does not blunt the
    // tip; a current's runs on into its open head.
    painter.drawLine(from, current ? to - unit * (0.3 * h) : base);
    // Solid again, or the current's head would be broken up by the dashes.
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

// The area the arrows and their labels take: all but the bottom line, which
// holds the note on the scales.
QRectF ArrowArea(const QRectF& area, const QFontMetricsF& m) {
    // With a line height of 16 pixels the bottom 24 are kept back.
    return area.adjusted(0, 0, 0, -1.5 * m.height());
}

} // namespace

DiagramScene MakeDiagramScene(const phasors::CircuitPhasors& load,
                              const phasors::CircuitPhasors* optimum, const QPalette& palette,
                              int digits) {
    DiagramScene scene;
    scene.layout = phasors::LayOutDiagram(load, optimum);
    // The conjugate load's arrows by name only: their values are in the
    // figures beside, and would crowd the triangle.
    for (const DiagramArrow& a : scene.layout.arrows) {
        // Both lists run parallel to the layout's arrows: labels are looked up by arrow index, and
        // the short ones are tried only if the two lists are equally long.
        scene.labels.push_back(a.optimum ? ArrowName(a) : ArrowLabel(a, digits));
        scene.shortLabels.push_back(ArrowName(a));
    }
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
        // Each way out needs its restore, or the clip would stay on the caller's painter.
        painter.restore();
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    const phasors::DiagramLayout& d = scene.layout;
    // Measured with the font that draws, so the boxes fit the texts.
    const QFontMetricsF m(painter.font());
    const DiagramOnScreen on = LayOutOnScreen(ArrowArea(area, m), scene, m);
    const DiagramFrame& f = on.frame;

    // The axes through the origin, faint.
    QColor axis = scene.palette.color(QPalette::Text);
    axis.setAlpha(70);
    painter.setPen(QPen(axis, 1.0));
    painter.drawLine(QPointF(area.left(), f.origin.y()), QPointF(area.right(), f.origin.y()));
    painter.drawLine(QPointF(f.origin.x(), area.top()), QPointF(f.origin.x(), area.bottom()));

    const double head = 0.9 * m.height();
    for (const DiagramArrow& a : d.arrows) {
        // The label layout leaves out this same arrow; the two tests must agree, or labels would
        // be placed without regard to a line that is drawn.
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
        // Qt counts arcs in sixteenths of a degree, counterclockwise from the right, which suits
        // the diagram's upward y: 45 degrees become 720.
        painter.drawArc(box, int(std::lround(d.phi->startDegrees * 16.0)),
                        int(std::lround(d.phi->spanDegrees * 16.0)));
    }
    // Labels last, over the lines.
    QColor ground = scene.palette.color(QPalette::Base);
    ground.setAlpha(200); // the lines under a label stay in sight
    // Labels that found no clear place are drawn too, at their first place, where they may cover
    // lines or be clipped.
    for (const DiagramLabel& label : on.labels) {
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
    // The ground is filled from the scene's palette even when empty, so the cleared scene needs
    // the widget's own.
    scene_.palette = palette();
    update();
}

DiagramOnScreen PhasorDiagram::LaidOut() const {
    const QFontMetricsF m(font());
    return LayOutOnScreen(ArrowArea(rect(), m), scene_, m);
}

void PhasorDiagram::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Keeps the painter's measures equal to those LaidOut takes from font().
    painter.setFont(font());
    PaintDiagram(painter, rect(), scene_);
}

} // namespace potmax
