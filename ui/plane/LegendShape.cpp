/*
 * Paints an ellipse whose colour is ANDed bit by bit with the ground: red (255, 0, 0) on grey
 * (224, 224, 224) gives (224, 0, 0).
 */
#include "ui/plane/LegendShape.h"

#include <QPainter>

namespace potmax {

LegendShape::LegendShape(const QColor& fill, QWidget* parent) : QWidget(parent), fill_(fill) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LegendShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill_);
    painter.drawEllipse(rect());
}

} // namespace potmax
