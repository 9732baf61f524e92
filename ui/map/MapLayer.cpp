#include "ui/map/MapLayer.h"

#include <QFontMetricsF>
#include <optional>

namespace potmax {

MapLayer::MapLayer(QCustomPlot* plot, QCPAxisRect* rect) : QCPLayerable(plot), rect_(rect) {}

void MapLayer::SetFrame(MapFrame frame) { frame_ = std::move(frame); }

void MapLayer::Clear() { frame_ = MapFrame{}; }

QRect MapLayer::clipRect() const { return rect_->rect(); }

void MapLayer::applyDefaultAntialiasingHint(QCPPainter* painter) const {
    painter->setAntialiasing(false);
}

QPointF MapLayer::ToPixel(const QPointF& load) const {
    return {rect_->axis(QCPAxis::atBottom)->coordToPixel(load.x()),
            rect_->axis(QCPAxis::atLeft)->coordToPixel(load.y())};
}

void MapLayer::draw(QCPPainter* painter) {
    if (frame_.image.isNull())
        return;
    const map::MapArea& a = frame_.area;
    const QRectF target(ToPixel({a.rlMin, a.xlMax}), ToPixel({a.rlMax, a.xlMin}));
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(target, frame_.image);

    // A dark halo under a thin light line keeps it legible on every colour.
    QPen halo(QColor(0, 0, 0, 80), 1.0);
    halo.setCosmetic(true);
    QPen line(kLineColour, 1.0);
    line.setCosmetic(true);
    QFont font = painter->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    painter->setFont(font);
    const QFontMetricsF metrics(font);
    const QRectF inside = QRectF(rect_->rect()).adjusted(30, 12, -30, -12);
    for (const PercentLine& level : frame_.lines) {
        // The label goes on the line's rightmost point inside the plot: on
        // the circles round the optimum these are far apart.
        std::optional<QPointF> labelAt;
        for (std::size_t n = 0; n < level.lines.size(); ++n) {
            QPolygonF onScreen;
            onScreen.reserve(level.lines[n].size());
            for (const QPointF& p : level.lines[n]) {
                onScreen.append(ToPixel(p));
                if (inside.contains(onScreen.back()) &&
                    (!labelAt || onScreen.back().x() > labelAt->x()))
                    labelAt = onScreen.back();
            }
            if (level.closed[n] && !onScreen.isEmpty())
                onScreen.append(onScreen.front());
            // The halo as four one-pixel copies beside the line: thin lines
            // take the fast path of the painter, a wide pen would not.
            painter->setPen(halo);
            for (const QPointF shift :
                 {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)})
                painter->drawPolyline(onScreen.translated(shift));
            painter->setPen(line);
            painter->drawPolyline(onScreen);
        }
        if (!labelAt)
            continue;
        const QPointF at = *labelAt;
        const QString text = QStringLiteral("%1 %").arg(level.percent);
        QRectF box = metrics.boundingRect(text).adjusted(-2, -1, 2, 1);
        box.moveCenter(at);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0, 0, 0, 150));
        painter->drawRect(box);
        painter->setPen(kLineColour);
        painter->drawText(box, Qt::AlignCenter, text);
    }
}

} // namespace potmax
