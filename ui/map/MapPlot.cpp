#include "ui/map/MapPlot.h"

#include <qcustomplot.h>

#include <QCoreApplication>

#include "core/optimum/Optimum.h"
#include "ui/common/NumberText.h"
#include "ui/map/MapTexts.h"
#include "ui/map/MapTicker.h"
#include "ui/map/PlotStyle.h"

namespace potmax {

namespace {

// The smallest plot area that still reads as a map.
constexpr int kLeastMapWidth = 360;
constexpr int kLeastMapHeight = 280;

// Room for a long tick label, so that the plot does not shift under the
// pointer as the labels grow while zooming.
int TickLabelRoom(const QFontMetrics& metrics) {
    return metrics.horizontalAdvance(QStringLiteral("−8,888888·10⁸"));
}

// The theoretical optimum as a white ring between black edges: it reads on
// every colour of the map and on a legend in a light or a dark theme. The path
// is in scatter units, 6 of them to the marker's size.
QCPScatterStyle OptimumRing(double size) {
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addEllipse(QPointF(0, 0), 3.75, 3.75);
    ring.addEllipse(QPointF(0, 0), 2.65, 2.65);
    QPen edge(QColor(0, 0, 0), 1.0);
    edge.setCosmetic(true);
    return QCPScatterStyle(ring, edge, QColor(255, 255, 255), size);
}

QCPGraph* AddMarker(QCustomPlot* plot, const QString& name, QCPScatterStyle::ScatterShape shape,
                    const QColor& colour, double size) {
    QCPGraph* g = plot->addGraph();
    g->setName(name);
    g->setLineStyle(QCPGraph::lsNone);
    g->setScatterStyle(QCPScatterStyle(shape, QPen(colour, 2.0), Qt::NoBrush, size));
    g->setAntialiasedScatters(false);
    g->setSelectable(QCP::stNone);
    return g;
}

QCustomPlot* NewPlot(const QWidget& window) {
    auto* plot = new QCustomPlot;
    plot->setObjectName(QStringLiteral("MapPlot"));
    plot->setAccessibleName(
        QCoreApplication::translate("potmax::PowerMapWindow", "Mappa della potenza sul carico"));
    StylePlot(*plot, window.palette());
    UseMapTicker(*plot);
    plot->xAxis->setLabel(QStringLiteral("RL [Ω]"));
    plot->yAxis->setLabel(QStringLiteral("XL [Ω]"));
    plot->setInteractions(QCP::iRangeDrag); // the wheel: MapViewKeeper
    plot->setNoAntialiasingOnDrag(true);
    // Above, room for half of the top tick label.
    const int line = window.fontMetrics().height();
    plot->axisRect()->setMinimumMargins(
        QMargins(TickLabelRoom(window.fontMetrics()) + 2 * line, line, line / 2, 0));
    plot->addLayer(QStringLiteral("map"), plot->layer(QStringLiteral("grid")),
                   QCustomPlot::limAbove);
    return plot;
}

QCPColorScale* NewScale(QCustomPlot* plot, const QPalette& palette) {
    auto* scale = new QCPColorScale(plot);
    plot->plotLayout()->addElement(0, 1, scale);
    // The axis on the bar's left: its title reads upwards, as the XL axis's.
    scale->setType(QCPAxis::atLeft);
    scale->setLabel(QStringLiteral("P [W]"));
    scale->setGradient(ViridisGradient());
    scale->setRangeDrag(false);
    scale->setRangeZoom(false);
    StyleAxis(*scale->axis(), palette);
    scale->axis()->setTicker(QSharedPointer<QCPAxisTicker>(new MapTicker));
    auto* group = new QCPMarginGroup(plot);
    plot->axisRect()->setMarginGroup(QCP::msBottom | QCP::msTop, group);
    scale->setMarginGroup(QCP::msBottom | QCP::msTop, group);
    return scale;
}

} // namespace

MapPlot NewMapPlot(const QWidget& window) {
    MapPlot p;
    p.plot = NewPlot(window);
    p.layer = new MapLayer(p.plot, p.plot->axisRect());
    p.layer->setLayer(QStringLiteral("map"));
    p.scale = NewScale(p.plot, window.palette());
    p.scaleWidget = new QWidget(p.plot);
    p.scaleWidget->setObjectName(QStringLiteral("ColourScale"));
    p.scaleWidget->setAccessibleName(
        QCoreApplication::translate("potmax::PowerMapWindow", "Scala dei colori, P [W]"));
    p.scaleWidget->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The grid's square last, on top: it is the smallest and meets the
    // others at the optimum.
    p.theory =
        AddMarker(p.plot, QCoreApplication::translate("potmax::PowerMapWindow", "Ottimo teorico"),
                  QCPScatterStyle::ssCircle, QColor(0, 0, 0), 16);
    p.theory->setScatterStyle(OptimumRing(16));
    p.load = AddMarker(p.plot, QCoreApplication::translate("potmax::PowerMapWindow", "Carico"),
                       QCPScatterStyle::ssTriangle, QColor(255, 0, 200), 14);
    p.grid = AddMarker(
        p.plot, QCoreApplication::translate("potmax::PowerMapWindow", "Ottimo della griglia"),
        QCPScatterStyle::ssSquare, QColor(230, 30, 30), 11);
    return p;
}

void SetFirstLeastSize(QCustomPlot& plot, const QFontMetrics& metrics, int legendHeight) {
    // The margins round the map (the axes', the scale's, the legend's) are
    // measured once laid out.
    const int line = metrics.height();
    plot.setMinimumSize(kLeastMapWidth + TickLabelRoom(metrics) + 2 * line + 6 * line,
                        kLeastMapHeight + 6 * line + legendHeight);
}

void KeepLeastMapSize(QCustomPlot& plot) {
    const QRect r = plot.axisRect()->rect();
    if (r.isEmpty())
        return;
    const QSize want = QSize(kLeastMapWidth, kLeastMapHeight) + (plot.size() - r.size());
    if (plot.minimumSize() != want)
        plot.setMinimumSize(want);
}

void PlaceScaleWidget(const MapPlot& p) { p.scaleWidget->setGeometry(p.scale->outerRect()); }

void ShowMarkers(const MapPlot& p, const Circuit& c, const std::optional<GridRun>& run) {
    p.theory->data()->clear();
    if (optimum::TheoreticalMaximum(c.generator))
        p.theory->addData(c.generator.Re, -c.generator.Xe);
    p.grid->data()->clear();
    // A grid of another circuit is told in the panel, not drawn on this map.
    const bool gridHere = run && GridOfCircuit(*run, c);
    if (gridHere) {
        p.grid->addData(run->optimum.RL, run->optimum.XL);
        p.grid->addToLegend();
    } else {
        p.grid->removeFromLegend();
    }
    p.load->data()->clear();
    p.load->addData(c.load.RL, c.load.XL);
}

std::vector<MarkerSpot> MarkerSpots(const Circuit& c, const std::optional<GridRun>& run,
                                    std::optional<QPointF> constrained) {
    // Their pens reach a pixel or two past their size.
    std::vector<MarkerSpot> spots = {{QPointF(c.load.RL, c.load.XL), 18.0}};
    if (optimum::TheoreticalMaximum(c.generator))
        spots.push_back({QPointF(c.generator.Re, -c.generator.Xe), 20.0});
    if (run && GridOfCircuit(*run, c))
        spots.push_back({QPointF(run->optimum.RL, run->optimum.XL), 15.0});
    if (constrained)
        spots.push_back({*constrained, 20.0});
    return spots;
}

bool PowersOnScale(double top, std::optional<double> pmax) {
    return QCPRange::validRange(0.0, top * 1.25) &&
           (!pmax || QCPRange::validRange(0.0, *pmax * 1.25));
}

ColourSpan ColourSpanOf(bool pmaxExists, int choice) {
    if (choice == 1)
        return ColourSpan::InView;
    return pmaxExists ? ColourSpan::ToPmax : ColourSpan::ToLargest;
}

void ShowScale(const MapPlot& p, double bottom, double top, ColourSpan span) {
    p.scale->setDataRange(QCPRange(bottom, top));
    QString title = QStringLiteral("P [W]");
    if (span == ColourSpan::ToLargest)
        title = QCoreApplication::translate("potmax::PowerMapWindow",
                                            "P [W], fino al massimo visibile");
    else if (span == ColourSpan::InView)
        title = QCoreApplication::translate("potmax::PowerMapWindow",
                                            "P [W], dal minimo al massimo visibile");
    p.scale->setLabel(title);
    // The ends with the digits that tell them apart.
    const int digits = DigitsFor(top, top - bottom, 6);
    p.scaleWidget->setAccessibleDescription(
        QCoreApplication::translate("potmax::PowerMapWindow", "da %1 a %2 W")
            .arg(ShortText(bottom, digits), ShortText(top, digits)));
}

} // namespace potmax
