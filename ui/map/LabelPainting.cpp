/*
 * Draws each label that has a box as text centred on a translucent black plate; entries without a
 * box are skipped, so the returned list can be shorter than `placed`.
 */
#include "ui/map/LabelPainting.h"

#include <QPainter>

namespace potmax {

std::vector<map::Box> PaintPlacedLabels(QPainter& painter,
                                        const std::vector<std::optional<map::Box>>& placed,
                                        const std::vector<QString>& texts, const QColor& colour) {
    std::vector<map::Box> painted;
    for (std::size_t n = 0; n < placed.size(); ++n) {
        if (!placed[n])
            continue;
        const map::Box& b = *placed[n];
        const QRectF box(QPointF(b.left, b.top), QPointF(b.right, b.bottom));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 150));
        painter.drawRect(box);
        painter.setPen(colour);
        // `texts` needs an entry for each box painted, at the same index.
        painter.drawText(box, Qt::AlignCenter, texts[n]);
        painted.push_back(b);
    }
    return painted;
}

} // namespace potmax
