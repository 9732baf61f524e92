/*
 * Draws one right triangle per load, P on the horizontal leg, Q on the vertical one and S closing
 * them, with the values written beneath. MakeTriangleScene turns circuit phasors into a scene
 * holding the triangle's numbers and finished label texts. SetScenes stores the scenes, refreshes
 * the accessible description and asks for a repaint. paintEvent then hands the stored scenes to
 * PaintTriangles, which splits the area into equal columns and draws each one through PaintOne.
 */
#include "ui/phasors/PowerTriangleView.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/phasors/PhasorStyle.h"
#include "ui/phasors/PhasorTexts.h"

namespace potmax {

namespace {

using phasors::Reactance;

QString KindText(Reactance kind) {
    switch (kind) {
        case Reactance::Inductive:
            return QCoreApplication::translate("PowerTriangleView", "induttivo");
        case Reactance::Capacitive:
            return QCoreApplication::translate("PowerTriangleView", "capacitivo");
        // Resistive leaves the switch to share the last return, which also answers for a value
        // outside the enumerators.
        case Reactance::Resistive:
            break;
    }
    return QCoreApplication::translate("PowerTriangleView", "resistivo");
}

// The legs are named on the drawing, their values written under it: the
// triangle keeps most of its box whatever the length of the numbers.
void PaintOne(QPainter& p, const QRectF& box, const TriangleScene& s, const QPalette& palette) {
    const QFontMetricsF m(p.font());
    const double h = m.height();
    const QColor ink = palette.color(QPalette::Text);
    p.setPen(ink);
    p.drawText(QRectF(box.left(), box.top(), box.width(), h), Qt::AlignCenter, s.title);
    const QRectF values(box.left(), box.bottom() - 2 * h, box.width(), 2 * h);
    p.drawText(values, Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("%1   %2\n%3   %4").arg(s.P, s.Q, s.S, s.phi));
    // Q = 0 counts as down and P = 0 as right, so every choice of side below has an answer.
    const bool up = s.triangle.Q > 0.0, right = s.triangle.P >= 0.0;
    const double name = m.horizontalAdvance(QStringLiteral("φ")) + 10.0;
    // Four text rows are set aside: the title, two of values and one for the name P. That name
    // lies above the leg when the triangle points down, hence the extra h at the top. With h = 15
    // and a box 150 high, 80 pixels are left for the triangle.
    const QRectF area(box.left() + name, box.top() + h + 4 + (up ? 0 : h), box.width() - 2 * name,
                      box.height() - 4 * h - 10);
    const phasors::TriangleShape shape = phasors::ShapeOf(s.triangle, area.width(), area.height());
    // Title and values are already painted, so the numbers stay on show when the shape cannot be
    // drawn or the box is too small.
    if (!shape.drawable || area.width() <= 0 || area.height() <= 0)
        return;
    const QPointF o = area.topLeft() + QPointF(shape.x0, shape.y0);
    const QPointF pEnd = area.topLeft() + QPointF(shape.xP, shape.y0);
    const QPointF qEnd = area.topLeft() + QPointF(shape.xP, shape.yQ);
    const QColor pColour = LoadPowerColour(palette, s.optimum);
    const QColor qColour = PhasorColour(phasors::PhasorKind::VZe, palette, s.optimum);
    QColor fill = pColour;
    fill.setAlpha(40);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPolygon(QPolygonF{o, pEnd, qEnd});
    // Without this, drawPath would fill the arc at the origin too.
    p.setBrush(Qt::NoBrush);
    // S first: for a resistive load it lies on P, which stays in sight.
    p.setPen(QPen(ink, 2.0));
    p.drawLine(o, qEnd);
    p.setPen(QPen(pColour, 2.5));
    p.drawLine(o, pEnd);
    p.setPen(QPen(qColour, 2.5));
    p.drawLine(pEnd, qEnd);

    // P on the side of its leg away from the triangle, Q beside its leg, S
    // in the half of the box the triangle leaves empty, phi at the origin.
    p.setPen(pColour);
    // The smaller x and the absolute width keep the rectangle valid when the leg runs to the left.
    p.drawText(QRectF(std::min(o.x(), pEnd.x()), up ? o.y() + 2 : o.y() - h - 2,
                      std::fabs(pEnd.x() - o.x()), h),
               Qt::AlignCenter, QStringLiteral("P"));
    p.setPen(qColour);
    p.drawText(QRectF(right ? pEnd.x() + 4 : pEnd.x() - name, (pEnd.y() + qEnd.y()) / 2 - h / 2,
                      name - 4, h),
               (right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, QStringLiteral("Q"));
    const QPointF mid = (o + qEnd) / 2.0;
    p.setPen(ink);
    p.drawText(QRectF(right ? mid.x() - name : mid.x() + 4, up ? mid.y() - h - 2 : mid.y() + 2,
                      name - 4, h),
               (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, QStringLiteral("S"));
    // A hypotenuse of 50 pixels gives a radius of 20, and from 70 on it stays at 28. At 10 or less
    // the arc is left out, as it is for Q = 0, where it would have no span.
    const double radius = std::min(28.0, 0.4 * std::hypot(qEnd.x() - o.x(), qEnd.y() - o.y()));
    if (radius > 4.0 && s.triangle.Q != 0.0) {
        const double start = right ? 0.0 : 180.0;
        // Qt counts arc angles counterclockwise while y grows downwards, so the y difference is
        // taken the other way round.
        double span =
            std::atan2(o.y() - qEnd.y(), qEnd.x() - o.x()) * 180.0 / std::numbers::pi - start;
        // Takes the short way round: with P and Q both negative, an end angle of -150 less the
        // start of 180 gives -330, which becomes 30.
        span = span > 180 ? span - 360 : (span < -180 ? span + 360 : span);
        QPainterPath arc;
        const QRectF circle(o.x() - radius, o.y() - radius, 2 * radius, 2 * radius);
        arc.arcMoveTo(circle, start);
        arc.arcTo(circle, start, span);
        p.drawPath(arc);
    }
    p.drawText(QRectF(right ? o.x() - name : o.x() + 4, o.y() - h / 2, name - 4, h),
               (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, QStringLiteral("φ"));
}

} // namespace

TriangleScene MakeTriangleScene(const phasors::CircuitPhasors& f, bool optimum, int digits) {
    TriangleScene s;
    s.triangle = phasors::TriangleOf(f);
    s.optimum = optimum;
    s.title = optimum ? QCoreApplication::translate("PowerTriangleView", "Carico ottimo")
                      : QCoreApplication::translate("PowerTriangleView", "Carico");
    // The texts of the figures beside the pictures, so both read the same.
    const QStringList figures = FigureValues(f, digits);
    // The list must hold at least five entries; the one at index 3 is not shown here.
    s.P = QStringLiteral("P = ") + figures[0];
    s.Q = QStringLiteral("Q = ") + figures[1];
    s.S = QStringLiteral("S = ") + figures[2];
    s.phi = QStringLiteral("\u03c6 = ") + figures[4];
    return s;
}

QString TrianglesDescription(const std::vector<TriangleScene>& scenes) {
    QStringList parts;
    for (const TriangleScene& s : scenes)
        parts << QCoreApplication::translate("PowerTriangleView", "%1: %2, %3 (%4), %5, %6")
                     .arg(s.title, s.P, s.Q, KindText(s.triangle.kind), s.S, s.phi);
    return parts.join(QStringLiteral("; "));
}

void PaintTriangles(QPainter& p, const QRectF& area, const std::vector<TriangleScene>& scenes,
                    const QPalette& palette) {
    if (scenes.empty())
        return;
    // PaintOne leaves its own pen set, so the caller's painter state is saved here and put back at
    // the end.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The check for no scenes has to come first, or this would divide by zero.
    const double width = area.width() / static_cast<double>(scenes.size());
    for (std::size_t n = 0; n < scenes.size(); ++n)
        PaintOne(
            p,
            QRectF(area.left() + width * static_cast<double>(n), area.top(), width, area.height()),
            scenes[n], palette);
    p.restore();
}

PowerTriangleView::PowerTriangleView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PowerTriangle"));
    setAccessibleName(QCoreApplication::translate("PowerTriangleView", "Triangolo delle potenze"));
    setMinimumSize(240, 150);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PowerTriangleView::SetScenes(std::vector<TriangleScene> scenes) {
    scenes_ = std::move(scenes);
    // Built from the member, as the parameter has just been moved from.
    setAccessibleDescription(TrianglesDescription(scenes_));
    update();
}

QSize PowerTriangleView::sizeHint() const { return {480, 220}; }

void PowerTriangleView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    // At the minimum width of 240, two scenes get (240 - 8) / 2 = 116 pixels each.
    PaintTriangles(p, QRectF(rect()).adjusted(4, 4, -4, -4), scenes_, palette());
}

} // namespace potmax
