#pragma once

#include <qcustomplot.h>

#include "core/map/MapMapping.h"

namespace potmax {

// What the map's layers share: they draw inside the axis rect, without
// smoothing unless they ask, and put loads where the mapping of the view
// being painted puts them, the axes' own.
class MapLayerBase : public QCPLayerable {
    Q_OBJECT
public:
    MapLayerBase(QCustomPlot* plot, QCPAxisRect* rect);

    // The view as this layer draws it now.
    map::MapMapping Mapping() const;

protected:
    QRect clipRect() const override;
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override;

    QRect PlotRect() const { return rect_->rect(); }
    // The labels' font, a little smaller than the plot's, set and returned.
    static QFont UseLabelFont(QCPPainter& painter);
    // A line with dark copies a pixel to each side, which keep it legible on
    // every colour: solid and thin, they take the painter's fast path.
    static void DrawWithHalo(QCPPainter& painter, const QPolygonF& line, const QPen& pen,
                             int haloAlpha);

private:
    QCPAxisRect* rect_;
};

QPointF ToPixel(const map::MapMapping& m, const QPointF& load);

} // namespace potmax
