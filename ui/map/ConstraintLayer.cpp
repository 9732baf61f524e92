#include "ui/map/ConstraintLayer.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <algorithm>

#include "core/map/LineGaps.h"
#include "ui/map/LabelPainting.h"
#include "ui/map/MapLayer.h"

namespace potmax {

namespace {

// Pixels between two places an efficiency label may take.
constexpr double kLabelStep = 6.0;

} // namespace

ConstraintLayer::ConstraintLayer(QCustomPlot* plot, QCPAxisRect* rect, const MapLayer* under) :
    MapLayerBase(plot, rect), under_(under) {}

QCPScatterStyle ConstraintLayer::DotStyle() {
    return QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(QColor(0, 0, 0), 1.0),
                           QColor(255, 255, 255), 5);
}

void ConstraintLayer::DrawDots(QCPPainter& painter, const map::MapMapping& m) const {
    // The grid's loads, but not over a label of equal power: it must stay legible.
    if (scene_.gridLoads.empty())
        return;
    const QRectF plot(PlotRect());
    const QCPScatterStyle dot = DotStyle();
    dot.applyTo(&painter, QPen());
    const std::vector<map::Box>& labels = under_->LabelBoxes();
    for (const QPointF& load : scene_.gridLoads) {
        const QPointF at = ToPixel(m, load);
        const map::Box box{at.x() - 3, at.y() - 3, at.x() + 3, at.y() + 3};
        if (!plot.contains(at) || std::any_of(labels.begin(), labels.end(),
                                              [&](const map::Box& l) { return l.Overlaps(box); }))
            continue;
        dot.drawShape(&painter, at);
    }
}

void ConstraintLayer::DrawOpen(QCPPainter& painter, QPointF a, QPointF b, const QPen& pen) const {
    // The lines pass under the labels of equal power, never through them.
    for (const map::Part& p :
         map::PartsOutside({a.x(), a.y()}, {b.x(), b.y()}, under_->LabelBoxes()))
        DrawWithHalo(painter, QPolygonF{a + (b - a) * p.from, a + (b - a) * p.to}, pen, 150);
}

std::vector<double> ConstraintLayer::DrawLines(QCPPainter& painter,
                                               const map::MapMapping& m) const {
    if (scene_.locus) {
        QPen pen(kLocusColour, 2.0);
        pen.setDashPattern({3.0, 2.0}); // gaps wide enough to tell it from the power lines
        pen.setCapStyle(Qt::FlatCap);
        pen.setCosmetic(true);
        DrawOpen(painter, ToPixel(m, scene_.locus->from), ToPixel(m, scene_.locus->to), pen);
    }
    const QRectF plot(PlotRect());
    QPen pen(kEfficiencyColour, 1.0, Qt::DashDotLine);
    pen.setCosmetic(true);
    std::vector<double> xs;
    for (const LessonScene::EfficiencyLine& line : scene_.efficiency) {
        xs.push_back(m.ScreenX(line.RL));
        if (xs.back() >= plot.left() && xs.back() <= plot.right())
            DrawOpen(painter, QPointF(xs.back(), plot.top()), QPointF(xs.back(), plot.bottom()),
                     pen);
    }
    return xs;
}

void ConstraintLayer::PlaceEfficiencyLabels(QCPPainter& painter, const std::vector<double>& xs) {
    // By the rule of the lines of equal power: clear of the markers, of those
    // lines' labels and of one another, or not drawn.
    const QFontMetricsF metrics(UseLabelFont(painter));
    const QRectF plot(PlotRect());
    const map::Box bounds{plot.left(), plot.top(), plot.right(), plot.bottom()};
    std::vector<map::Box> obstacles = under_->Obstacles();
    obstacles.insert(obstacles.end(), under_->LabelBoxes().begin(), under_->LabelBoxes().end());
    std::vector<map::LabelRequest> requests;
    std::vector<QString> texts;
    for (std::size_t n = 0; n < scene_.efficiency.size(); ++n) {
        const QString text = QCoreApplication::translate("ConstrainedOptima", "\u03b7 = %1 %")
                                 .arg(scene_.efficiency[n].percent);
        const QRectF box = metrics.boundingRect(text).adjusted(-2, -1, 2, 1);
        map::LabelRequest request{box.width(), box.height(), {}};
        // Down the line from its top, the top preferred.
        if (xs[n] >= plot.left() && xs[n] <= plot.right())
            for (double y = plot.top() + box.height(); y < plot.bottom(); y += kLabelStep)
                request.anchors.push_back({xs[n], y});
        requests.push_back(std::move(request));
        texts.push_back(text);
    }
    for (const map::Box& b : PaintPlacedLabels(
             painter, map::PlaceLabels(requests, obstacles, bounds, 2.0), texts, kEfficiencyColour))
        labels_.push_back(QRectF(QPointF(b.left, b.top), QPointF(b.right, b.bottom)));
}

void ConstraintLayer::draw(QCPPainter* painter) {
    labels_.clear();
    const map::MapMapping m = Mapping();
    DrawDots(*painter, m);
    const std::vector<double> xs = DrawLines(*painter, m);
    if (!scene_.efficiency.empty())
        PlaceEfficiencyLabels(*painter, xs);
}

} // namespace potmax
