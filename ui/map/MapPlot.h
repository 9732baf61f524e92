#pragma once

#include <QPointF>
#include <optional>
#include <vector>

#include "core/Circuit.h"
#include "core/GridRun.h"
#include "ui/map/MapLayer.h"

class QCustomPlot;
class QCPColorScale;
class QCPGraph;
class QWidget;

namespace potmax {

// The map's plot: the axes, the layer of colours and lines of equal power,
// the colour scale beside it and the markers of the optima and of the load.
struct MapPlot {
    QCustomPlot* plot = nullptr;
    MapLayer* layer = nullptr;
    QCPColorScale* scale = nullptr;
    QWidget* scaleWidget = nullptr; // the colour scale as screen readers see it
    QCPGraph* theory = nullptr;
    QCPGraph* grid = nullptr;
    QCPGraph* load = nullptr;
};

// In window's palette and font.
MapPlot NewMapPlot(const QWidget& window);

// The least size of the plot before it is laid out: the map's own and room
// for the margins round it, legendHeight for the legend's row.
void SetFirstLeastSize(QCustomPlot& plot, const QFontMetrics& metrics, int legendHeight);
// The same once laid out, with the margins as they are.
void KeepLeastMapSize(QCustomPlot& plot);
// Over the colour scale, for screen readers.
void PlaceScaleWidget(const MapPlot& p);

// The markers of circuit c: the theoretical optimum where there is one, the
// grid's optimum when run was computed for c, and the load.
void ShowMarkers(const MapPlot& p, const Circuit& c, const std::optional<GridRun>& run);
// Where those markers and the constrained optimum lie, which no label may cover.
std::vector<MarkerSpot> MarkerSpots(const Circuit& c, const std::optional<GridRun>& run,
                                    std::optional<QPointF> constrained);

// What the colours span: 0 to Pmax (one colour, one power wherever the view
// goes); 0 to the largest power in view (there is no Pmax); the smallest
// power in view to the largest, as the teacher may choose.
enum class ColourSpan { ToPmax, ToLargest, InView };
ColourSpan ColourSpanOf(bool pmaxExists, int choice);

// Whether powers up to top, and Pmax, can be put on an axis.
bool PowersOnScale(double top, std::optional<double> pmax);
// The colour scale from bottom to top, its title saying which span it is.
void ShowScale(const MapPlot& p, double bottom, double top, ColourSpan span);

} // namespace potmax
