#pragma once

#include <qcustomplot.h>

#include <vector>

#include "core/map/LabelPlacement.h"
#include "ui/map/MapFrame.h"
#include "ui/map/MapLayerBase.h"

namespace potmax {

// A marker's place on the map, which no label may cover.
struct MarkerSpot {
    QPointF load;      // ohm
    double size = 0.0; // pixels across
};

// The colour map and its lines of equal power as a layer of the plot, drawn
// where the frame's loads lie on the axes: on screen, and onto any painter
// the plot paints itself on.
class MapLayer : public MapLayerBase {
    Q_OBJECT
public:
    MapLayer(QCustomPlot* plot, QCPAxisRect* rect);

    void SetFrame(MapFrame frame);
    const MapFrame& Frame() const { return frame_; }
    // Whether the frame has the field's pixels of mapping m.
    bool FrameFits(const map::MapMapping& m) const;
    // Nothing until the next frame.
    void Clear();
    void SetMarkers(std::vector<MarkerSpot> markers) { markers_ = std::move(markers); }
    // Smoothed when enlarged: for a picture whose reader scales it.
    void SetSmooth(bool smooth) { smooth_ = smooth; }

    // Where the last drawing put its labels, and what they had to keep clear
    // of, in pixels of the plot.
    const std::vector<map::Box>& LabelBoxes() const { return labels_; }
    std::vector<map::Box> Obstacles() const;

protected:
    void draw(QCPPainter* painter) override;

private:
    // The lines of equal power, and what their labels ask for.
    std::vector<map::LabelRequest> DrawLines(QCPPainter& painter, const map::MapMapping& m,
                                             const QFont& font, std::vector<QString>& texts) const;

    MapFrame frame_;
    std::vector<MarkerSpot> markers_;
    std::vector<map::Box> labels_;
    bool smooth_ = false;
};

// The pen and the look of the lines of equal power.
inline const QColor kLineColour{255, 255, 255};

} // namespace potmax
