/*
 * Paints map labels into boxes already chosen for them: a half-transparent black plate, then the
 * text centred on it. The list version goes through the boxes and collects those it used.
 */
#include "ui/map/LabelPainting.h"

#include <QPainter>

namespace potmax {

void PaintLabel(QPainter& painter, const map::Box& b, const QString& text, const QColor& colour,
                bool upright) {
    const QRectF box(QPointF(b.left, b.top), QPointF(b.right, b.bottom));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 150));
    painter.drawRect(box);
    painter.setPen(colour);
    if (!upright) {
        painter.drawText(box, Qt::AlignCenter, text);
        return;
    }
    // The turn is made about the box's centre, so width and height change places: a box 20 wide
    // and 80 high gives a text rectangle of 80 by 20 starting at (-40, -10).
    painter.save();
    painter.translate(box.center());
    painter.rotate(-90);
    painter.drawText(QRectF(-box.height() / 2, -box.width() / 2, box.height(), box.width()),
                     Qt::AlignCenter, text);
    painter.restore();
}

std::vector<map::Box> PaintPlacedLabels(QPainter& painter,
                                        const std::vector<std::optional<map::Box>>& placed,
                                        const std::vector<QString>& texts, const QColor& colour) {
    std::vector<map::Box> painted;
    // texts must be at least as long as placed. Empty places are skipped without shifting the
    // index, so the result can be shorter than either list.
    for (std::size_t n = 0; n < placed.size(); ++n) {
        if (!placed[n])
            continue;
        PaintLabel(painter, *placed[n], texts[n], colour);
        painted.push_back(*placed[n]);
    }
    return painted;
}

} // namespace potmax
