#pragma once

#include <qcustomplot.h>

#include <optional>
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

// What the lesson's layer draws over the map, which every label of the map
// keeps clear of: straight lines in ohm, and vertical lines across the whole
// plot with labels of their own, placed here by the map's rule.
struct OverLines {
    std::vector<std::pair<QPointF, QPointF>> segments;
    struct Labelled {
        double RL = 0.0; // ohm
        QString text;
    };
    std::vector<Labelled> verticals;
};

// The colour map and its lines of equal power as a layer of the plot, drawn
// where the frame's loads lie on the axes: on screen, and onto any painter
// the plot paints itself on. It places every label of the map at once: the
// band of RL < 0, the vertical lines' and its own lines'.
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
    void SetOverLines(OverLines lines) { over_ = std::move(lines); }
    // Smoothed when enlarged: for a picture whose reader scales it.
    void SetSmooth(bool smooth) { smooth_ = smooth; }

    // A label the last drawing placed, in pixels of the plot: its text and
    // the line it names (the percent lines 0..8, the vertical lines from
    // kFirstVertical; -1 for the band of RL < 0).
    struct Placed {
        map::Box box;
        QString text;
        int owner = -1;
    };
    static constexpr int kFirstVertical = 100;
    // Pixels kept clear round a label; the lines that pass under one break that far off it.
    static constexpr double kLabelGap = 2.0;
    const std::vector<Placed>& Labels() const { return placed_; }
    // The boxes of those this layer paints (not the vertical lines'), and
    // what they had to keep clear of.
    const std::vector<map::Box>& LabelBoxes() const { return labels_; }
    std::vector<map::Box> Obstacles() const;
    // The lines drawn over the plot as drawn, each segment with the line it
    // belongs to.
    const std::vector<map::Segment>& Lines() const { return lines_; }
    // Where the vertical lines' labels go, one for each (empty: no room).
    const std::vector<std::optional<map::Box>>& VerticalLabels() const { return verticals_; }

protected:
    void draw(QCPPainter* painter) override;

private:
    // The lines of equal power on the screen, and what their labels ask for.
    void AddPowerLines(const map::MapMapping& m, const QFontMetricsF& metrics,
                       std::vector<map::LabelRequest>& requests, std::vector<QString>& texts);
    // Drawn with gaps under the boxes of the labels that break them.
    void DrawPowerLines(QCPPainter& painter, const std::vector<map::Box>& breakers);
    void AddOverLines(const map::MapMapping& m, const QFontMetricsF& metrics,
                      std::vector<map::LabelRequest>& requests, std::vector<QString>& texts);
    void AddBandLabel(const map::MapMapping& m, const QFontMetricsF& metrics,
                      std::vector<map::LabelRequest>& requests, std::vector<QString>& texts);

    MapFrame frame_;
    std::vector<MarkerSpot> markers_;
    OverLines over_;
    std::vector<std::vector<std::vector<map::Anchor>>> pieces_; // of each line of equal power
    std::vector<map::Segment> lines_;
    std::vector<Placed> placed_;
    std::vector<map::Box> labels_;
    std::vector<std::optional<map::Box>> verticals_;
    bool smooth_ = false;
};

// The pen and the look of the lines of equal power.
inline const QColor kLineColour{255, 255, 255};

} // namespace potmax
