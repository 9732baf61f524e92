#pragma once

#include <qcustomplot.h>

#include <optional>
#include <vector>

#include "ui/map/MapLayerBase.h"

namespace potmax {

class MapLayer;

// What the lesson adds over the colours: the line of loads a constraint
// allows, dashed, the vertical lines of equal efficiency, labelled, and the
// loads of a small grid as dots.
struct LessonScene {
    struct Segment {
        QPointF from, to; // ohm
    };
    std::optional<Segment> locus;
    struct EfficiencyLine {
        double RL = 0.0; // ohm
        int percent = 0;
    };
    std::vector<EfficiencyLine> efficiency;
    std::vector<QPointF> gridLoads; // ohm, drawn as dots
};

// A layer of the plot over the map's own: on screen and onto any painter the
// plot paints itself on. Its labels keep clear of what the map layer placed.
class ConstraintLayer : public MapLayerBase {
    Q_OBJECT
public:
    ConstraintLayer(QCustomPlot* plot, QCPAxisRect* rect, const MapLayer* under);

    void SetScene(LessonScene scene) { scene_ = std::move(scene); }
    const LessonScene& Scene() const { return scene_; }
    // The dots' look, for the legend's entry too.
    static QCPScatterStyle DotStyle();
    // Where the last drawing put the efficiency labels, in pixels of the plot.
    const std::vector<QRectF>& LabelRects() const { return labels_; }

protected:
    void draw(QCPPainter* painter) override;

private:
    void DrawDots(QCPPainter& painter, const map::MapMapping& m) const;
    // The lines, and the screen x of each efficiency line.
    std::vector<double> DrawLines(QCPPainter& painter, const map::MapMapping& m) const;
    void DrawOpen(QCPPainter& painter, QPointF a, QPointF b, const QPen& pen) const;
    void PlaceEfficiencyLabels(QCPPainter& painter, const std::vector<double>& xs);

    const MapLayer* under_;
    LessonScene scene_;
    std::vector<QRectF> labels_;
};

// The look of the constraint's line and of the efficiency lines.
inline const QColor kLocusColour{255, 255, 255};
inline const QColor kEfficiencyColour{140, 230, 255};

} // namespace potmax
