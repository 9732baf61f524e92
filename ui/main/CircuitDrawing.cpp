/*
 * Paints the circuit in the logical units of kCircuitPictureSize; the ratio set on the image
 * scales them, so no coordinate depends on the screen. Order matters: the wire loop comes first,
 * and the source and the boxes, filled with white, then cover the stretches of wire behind them.
 * The helpers leave their pen and brush set in the painter, so each later step chooses its own.
 */
#include "ui/main/CircuitDrawing.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>

#include "ui/common/Fonts.h"
#include "ui/common/SourceSymbol.h"

namespace potmax {

namespace {

const QColor kWire(0, 128, 0);
const QColor kMarks(0, 0, 255);

// The loop: branch of the generator on the left, of the load on the right.
constexpr int kLeft = 70;
constexpr int kRight = 250;
constexpr int kTop = 40;
constexpr int kBottom = 200;

void DrawImpedance(QPainter& p, const QRect& box, const QString& name) {
    p.setPen(QPen(kWire, 2));
    p.setBrush(Qt::white);
    p.drawRect(box);
    p.setPen(Qt::black);
    p.drawText(box, Qt::AlignCenter, name);
}

void DrawSource(QPainter& p, QPointF centre, double radius) {
    DrawSourceSymbol(p, centre, radius, {kWire, Qt::white, Qt::black});
}

void DrawArrowHead(QPainter& p, const QPolygonF& head) {
    p.setPen(Qt::NoPen);
    p.setBrush(kMarks);
    p.drawPolygon(head);
}

} // namespace

QImage DrawCircuit(qreal devicePixelRatio) {
    // Rounded up so that no part of a pixel is lost: at ratio 1.25, 339 by 250 becomes 423.75 by
    // 312.5, thus 424 by 313.
    const QSize pixels(
        static_cast<int>(std::ceil(kCircuitPictureSize.width() * devicePixelRatio)),
        static_cast<int>(std::ceil(kCircuitPictureSize.height() * devicePixelRatio)));
    QImage image(pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(FormFont());

    // Thin frame round the whole picture.
    p.setPen(QPen(Qt::black, 1));
    // The half units centre the thin line on whole pixels at ratio 1, from 0.5 to 338.5 across, so
    // antialiasing does not spread it over two.
    p.drawRect(
        QRectF(0.5, 0.5, kCircuitPictureSize.width() - 1.0, kCircuitPictureSize.height() - 1.0));

    p.setPen(QPen(kWire, 2));
    p.drawRect(QRect(kLeft, kTop, kRight - kLeft, kBottom - kTop));

    // On the left wire: with radius 17 it spans y 143 to 177, clear of the box above, which ends
    // at 102.
    const QPointF source(kLeft, 160);
    DrawSource(p, source, 17);
    p.setPen(Qt::black);
    p.drawText(QRectF(kLeft - 50, source.y() - 10, 24, 20), Qt::AlignCenter, QStringLiteral("E"));

    DrawImpedance(p, QRect(kLeft - 30, 78, 60, 24), QStringLiteral("Re+jXe"));
    DrawImpedance(p, QRect(kRight - 30, 108, 60, 24), QStringLiteral("RL+jXL"));

    // Load current along the top wire, to the right.
    DrawArrowHead(p,
                  QPolygonF({QPointF(152, kTop - 6), QPointF(166, kTop), QPointF(152, kTop + 6)}));
    // DrawArrowHead leaves no pen, and text drawn so would not appear.
    p.setPen(kMarks);
    p.drawText(QRectF(148, kTop - 24, 24, 16), Qt::AlignCenter, QStringLiteral("iL"));

    // Load voltage inside the loop, beside the load, pointing up.
    const double arrowX = 200;
    p.setPen(QPen(kMarks, 2));
    // y grows downwards, so this runs up. It ends at 86, inside the head, whose base is at 88, and
    // leaves no gap.
    p.drawLine(QPointF(arrowX, 168), QPointF(arrowX, 86));
    DrawArrowHead(
        p, QPolygonF({QPointF(arrowX, 72), QPointF(arrowX - 6, 88), QPointF(arrowX + 6, 88)}));
    p.setPen(kMarks);
    p.drawText(QRectF(arrowX - 34, 110, 26, 20), Qt::AlignCenter, QStringLiteral("VL"));

    p.end();
    return image;
}

} // namespace potmax
