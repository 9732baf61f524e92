#pragma once

#include <qcustomplot.h>

#include <optional>
#include <vector>

#include "core/map/LabelPlacement.h"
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
// plot paints itself on. The map layer places its labels with the map's own,
// clear of every line of both.
class ConstraintLayer : public MapLayerBase {
    Q_OBJECT
public:
    ConstraintLayer(QCustomPlot* plot, QCPAxisRect* rect, MapLayer* under);

    void SetScene(LessonScene scene);
    const LessonScene& Scene() const { return scene_; }
    // The dots' look, for the legend's entry too.
    static QCPScatterStyle DotStyle();
    // Where the last drawing put the efficiency labels, in pixels of the plot.
    const std::vector<QRectF>& LabelRects() const { return labels_; }

protected:
    void draw(QCPPainter* painter) override;

private:
    // Where the map's labels are, the efficiency's too.
    std::vector<map::Box> AllLabels() const;
    void DrawDots(QCPPainter& painter, const map::MapMapping& m) const;
    // The constraint's line and the efficiency lines.
    void DrawLines(QCPPainter& painter, const map::MapMapping& m) const;
    void DrawOpen(QCPPainter& painter, QPointF a, QPointF b, const QPen& pen) const;
    void PaintEfficiencyLabels(QCPPainter& painter);

    MapLayer* under_;
    LessonScene scene_;
    std::vector<QString> efficiencyTexts_;
    std::vector<QRectF> labels_;
};

// The look of the constraint's line and of the efficiency lines.
inline const QColor kLocusColour{255, 255, 255};
inline const QColor kEfficiencyColour{140, 230, 255};

} // namespace potmax
