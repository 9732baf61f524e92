#pragma once

#include <qcustomplot.h>

#include "ui/map/MapFrame.h"

namespace potmax {

// The colour map and its lines of equal power as a layer of the plot, drawn
// where the frame's loads lie on the axes: on screen, and onto any painter
// the plot paints itself on.
class MapLayer : public QCPLayerable {
    Q_OBJECT
public:
    MapLayer(QCustomPlot* plot, QCPAxisRect* rect);

    void SetFrame(MapFrame frame);
    const MapFrame& Frame() const { return frame_; }
    // Nothing until the next frame.
    void Clear();

protected:
    QRect clipRect() const override;
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
    void draw(QCPPainter* painter) override;

private:
    QPointF ToPixel(const QPointF& load) const;

    QCPAxisRect* rect_;
    MapFrame frame_;
};

// The pen and the look of the lines of equal power.
inline const QColor kLineColour{255, 255, 255};

} // namespace potmax
