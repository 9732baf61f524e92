/*
 * Gives the map's layers their common ground: the mapping from loads to pixels, read afresh from
 * the axis rect, the clip to that rect, the label font and the haloed line.
 */
#include "ui/map/MapLayerBase.h"

#include "ui/map/PlotMapping.h"

namespace potmax {

MapLayerBase::MapLayerBase(QCustomPlot* plot, QCPAxisRect* rect) :
    QCPLayerable(plot), rect_(rect) {}

map::MapMapping MapLayerBase::Mapping() const {
    return MapMappingOf(*rect_, parentPlot()->bufferDevicePixelRatio());
}

QRect MapLayerBase::clipRect() const { return rect_->rect(); }

void MapLayerBase::applyDefaultAntialiasingHint(QCPPainter* painter) const {
    painter->setAntialiasing(false);
}

// Scales whatever font the painter holds now: 10 pt gives 8.5, and a second call without restoring
// the painter gives 7.225.
QFont MapLayerBase::UseLabelFont(QCPPainter& painter) {
    QFont font = painter.font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    painter.setFont(font);
    return font;
}

void MapLayerBase::DrawWithHalo(QCPPainter& painter, const QPolygonF& line, const QPen& pen,
                                int haloAlpha) {
    // The four shifted copies go down first, so that the line itself, drawn last, stays on top.
    QPen halo(QColor(0, 0, 0, haloAlpha), 1.0);
    halo.setCosmetic(true);
    painter.setPen(halo);
    for (const QPointF shift : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)})
        painter.drawPolyline(line.translated(shift));
    painter.setPen(pen);
    painter.drawPolyline(line);
}

QPointF ToPixel(const map::MapMapping& m, const QPointF& load) {
    return ToQt(m.ToScreen(LoadOf(load)));
}

} // namespace potmax
