/*
 * Draws the schematic of a network on a painter and shows it in a widget. PaintSchematic gets the
 * parts from thevenin::SchematicOf, maps their units onto the target through Placement, and draws
 * in two passes: the wires first, then the symbols on top of them. SchematicPoint uses the same
 * Placement, so its points agree with the drawing. SchematicView keeps only the network and
 * repaints from it and the current palette.
 */
#include "ui/thevenin/SchematicPainter.h"

#include <algorithm>
#include <cmath>

#include "core/thevenin/Schematic.h"
#include "ui/common/SourceSymbol.h"
#include "ui/thevenin/TheveninTexts.h"

namespace potmax {

namespace {

using thevenin::PartKind;
using thevenin::SchematicPart;

QString NameOf(thevenin::Network network, const SchematicPart& part) {
    return QString::fromStdString(thevenin::PartName(network, part));
}

void Source(QPainter& p, const SchematicPart& part, const QString& name,
            const SchematicColours& c) {
    const QPointF centre(part.x0, part.y0);
    const double r = thevenin::kSourceRadius;
    DrawSourceSymbol(p, centre, r, {c.wire, c.ground, c.ink});
    p.setPen(QPen(c.ink, 1.5));
    p.drawText(QRectF(centre.x() + r - 2, centre.y() - r - 14, 14, 14), Qt::AlignCenter,
               QStringLiteral("+"));
    // The name is right-aligned in a box that ends at r + 48 - 42 = r + 6 to the left of the
    // centre, which leaves 6 units clear of the circle.
    p.drawText(QRectF(centre.x() - r - 48, centre.y() - 10, 42, 20),
               Qt::AlignRight | Qt::AlignVCenter, name);
}

void Impedance(QPainter& p, const SchematicPart& part, const QString& name,
               const SchematicColours& c) {
    const double along = thevenin::kBoxLength, across = thevenin::kBoxWidth;
    const QSizeF size = part.vertical ? QSizeF(across, along) : QSizeF(along, across);
    // The part's point is the middle of the box, so half of each side is taken off to find the
    // corner. A vertical part has its sides swapped.
    const QRectF box(QPointF(part.x0 - size.width() / 2, part.y0 - size.height() / 2), size);
    p.setPen(QPen(c.wire, 2));
    // The fill hides the wire that runs beneath the box, which is why the wires have to be drawn
    // before it.
    p.setBrush(c.ground);
    p.drawRect(box);
    p.setPen(c.ink);
    if (part.vertical)
        p.drawText(QRectF(box.right() + 6, box.top(), 40, box.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, name);
    else
        p.drawText(QRectF(box.left(), box.top() - 22, box.width(), 20), Qt::AlignCenter, name);
}

void Terminal(QPainter& p, const SchematicPart& part, const QString& name,
              const SchematicColours& c) {
    const QPointF at(part.x0, part.y0);
    p.setPen(QPen(c.wire, 2));
    p.setBrush(c.ground);
    p.drawEllipse(at, 5, 5);
    p.setPen(c.ink);
    // The circle has radius 5 and the text starts 9 to the right of its centre, a gap of 4 units.
    p.drawText(QRectF(at.x() + 9, at.y() - 10, 24, 20), Qt::AlignLeft | Qt::AlignVCenter, name);
}

} // namespace

SchematicColours SchematicColoursOf(const QPalette& palette) {
    SchematicColours c;
    c.ground = palette.color(QPalette::Base);
    c.ink = palette.color(QPalette::Text);
    // Lightness runs from 0 to 255: a black ground (0) gets the bright green, a white one (255)
    // the dark green.
    c.wire = c.ground.lightness() < 128 ? QColor(90, 200, 90) : QColor(0, 128, 0);
    return c;
}

namespace {

// The schematic's units onto target, its shape kept, centred.
QTransform Placement(const QRectF& target) {
    // The smaller ratio wins, so the whole drawing fits. If the schematic were 400 by 300 units, a
    // target of 800 by 900 would give min(2, 3) = 2, a drawing 600 high and 150 spare above and
    // below.
    const double scale = std::min(target.width() / thevenin::kSchematicWidth,
                                  target.height() / thevenin::kSchematicHeight);
    QTransform t;
    // Qt applies the later call to a point first: it is scaled, then moved. With the two calls
    // swapped, the offset would be scaled as well.
    t.translate(target.center().x() - scale * thevenin::kSchematicWidth / 2,
                target.center().y() - scale * thevenin::kSchematicHeight / 2);
    t.scale(scale, scale);
    return t;
}

} // namespace

// The result is in the coordinates of target, without any transform the painter itself may carry.
QPointF SchematicPoint(const QRectF& target, QPointF point) { return Placement(target).map(point); }

void PaintSchematic(QPainter& p, const QRectF& target, thevenin::Network network,
                    const SchematicColours& c) {
    p.save();
    // The true combines this with the painter's present transform, so a caller may have moved or
    // scaled the painter already.
    p.setTransform(Placement(target), true);
    p.setRenderHint(QPainter::Antialiasing);
    // Only the schematic's own rectangle is filled; a margin left by the kept shape is the
    // caller's to paint, as paintEvent does.
    p.fillRect(QRectF(0, 0, thevenin::kSchematicWidth, thevenin::kSchematicHeight), c.ground);
    const auto parts = thevenin::SchematicOf(network);
    p.setPen(QPen(c.wire, 2));
    for (const SchematicPart& part : parts)
        if (part.kind == PartKind::Wire)
            p.drawLine(QPointF(part.x0, part.y0), QPointF(part.x1, part.y1));
    for (const SchematicPart& part : parts) {
        const QString name = NameOf(network, part);
        switch (part.kind) {
            case PartKind::Source:
                Source(p, part, name, c);
                break;
            case PartKind::Impedance:
                Impedance(p, part, name, c);
                break;
            case PartKind::Terminal:
                Terminal(p, part, name, c);
                break;
            case PartKind::Node:
                p.setPen(Qt::NoPen);
                p.setBrush(c.wire);
                p.drawEllipse(QPointF(part.x0, part.y0), 3.5, 3.5);
                break;
            case PartKind::Wire:
                break;
        }
    }
    p.restore();
}

SchematicView::SchematicView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Schematic"));
    setAccessibleName(tr("Schema della rete"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMinimumSize(static_cast<int>(thevenin::kSchematicWidth * 0.75),
                   static_cast<int>(thevenin::kSchematicHeight * 0.75));
    // Passes the default network through the setter so that the screen reader's description is
    // there from the start.
    SetNetwork(network_);
}

void SchematicView::SetNetwork(thevenin::Network network) {
    network_ = network;
    setAccessibleDescription(SchematicDescription(network));
    update();
}

QSize SchematicView::sizeHint() const {
    return QSize(static_cast<int>(thevenin::kSchematicWidth),
                 static_cast<int>(thevenin::kSchematicHeight));
}

void SchematicView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The colours are taken afresh at each paint, so a changed palette shows at the next one.
    const SchematicColours colours = SchematicColoursOf(palette());
    p.fillRect(rect(), colours.ground);
    PaintSchematic(p, QRectF(rect()), network_, colours);
}

} // namespace potmax
