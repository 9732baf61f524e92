#include "ui/map/ConstraintLayer.h"

#include <QCoreApplication>
#include <QFontMetricsF>

#include "ui/map/MapLayer.h"

namespace potmax {

ConstraintLayer::ConstraintLayer(QCustomPlot* plot, QCPAxisRect* rect, const MapLayer* under) :
    QCPLayerable(plot), rect_(rect), under_(under) {}

QRect ConstraintLayer::clipRect() const { return rect_->rect(); }

void ConstraintLayer::applyDefaultAntialiasingHint(QCPPainter* painter) const {
    painter->setAntialiasing(false);
}

QPointF ConstraintLayer::ToPixel(const QPointF& load) const {
    return {rect_->axis(QCPAxis::atBottom)->coordToPixel(load.x()),
            rect_->axis(QCPAxis::atLeft)->coordToPixel(load.y())};
}

void ConstraintLayer::DrawWithHalo(QCPPainter* painter, const QPolygonF& line, const QPen& pen) {
    // The dark copies beside the line keep it legible on every colour.
    QPen halo = pen;
    halo.setColor(QColor(0, 0, 0, 150));
    halo.setWidthF(1.0);
    painter->setPen(halo);
    for (const QPointF shift : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)})
        painter->drawPolyline(line.translated(shift));
    painter->setPen(pen);
    painter->drawPolyline(line);
}

void ConstraintLayer::draw(QCPPainter* painter) {
    labels_.clear();
    if (scene_.locus) {
        QPen pen(kLocusColour, 2.0, Qt::DashLine);
        pen.setCosmetic(true);
        DrawWithHalo(painter, QPolygonF{ToPixel(scene_.locus->from), ToPixel(scene_.locus->to)},
                     pen);
    }
    if (scene_.efficiency.empty())
        return;
    const QRectF plot(rect_->rect());
    QFont font = painter->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    painter->setFont(font);
    const QFontMetricsF metrics(font);
    QPen pen(kEfficiencyColour, 1.0, Qt::DashDotLine);
    pen.setCosmetic(true);
    for (const LessonScene::EfficiencyLine& line : scene_.efficiency) {
        const double x = rect_->axis(QCPAxis::atBottom)->coordToPixel(line.RL);
        if (x < plot.left() || x > plot.right())
            continue;
        DrawWithHalo(painter, QPolygonF{QPointF(x, plot.top()), QPointF(x, plot.bottom())}, pen);
        const QString text =
            QCoreApplication::translate("ConstrainedOptima", "\u03b7 = %1 %").arg(line.percent);
        QRectF box = metrics.boundingRect(text).adjusted(-2, -1, 2, 1);
        box.moveCenter(QPointF(x, plot.top() + box.height()));
        if (!plot.contains(box))
            continue;
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0, 0, 0, 150));
        painter->drawRect(box);
        painter->setPen(kEfficiencyColour);
        painter->drawText(box, Qt::AlignCenter, text);
        labels_.push_back(box);
    }
}

} // namespace potmax
