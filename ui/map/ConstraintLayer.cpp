/*
 * Draws the lesson's lines, dots and efficiency labels over the power map. SetScene stores what to
 * draw and tells the map layer below about the lines; that layer finds places for all labels, and
 * this one reads the boxes back at each drawing. Lines and dots then leave those boxes free. The
 * vertical lines, their texts and their boxes are matched by index, so the three lists must keep
 * one order.
 */
#include "ui/map/ConstraintLayer.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <algorithm>

#include "core/map/LineGaps.h"
#include "ui/map/LabelPainting.h"
#include "ui/map/MapLayer.h"

namespace potmax {

ConstraintLayer::ConstraintLayer(QCustomPlot* plot, QCPAxisRect* rect, MapLayer* under) :
    MapLayerBase(plot, rect), under_(under) {}

void ConstraintLayer::SetScene(LessonScene scene) {
    scene_ = std::move(scene);
    // The map's labels keep clear of these lines, and place the efficiency's.
    OverLines over;
    if (scene_.locus)
        over.segments.emplace_back(scene_.locus->from, scene_.locus->to);
    for (const LessonScene::EfficiencyLine& line : scene_.efficiency)
        over.verticals.push_back(
            {line.RL,
             QCoreApplication::translate("ConstrainedOptima", "\u03b7 = %1 %").arg(line.percent)});
    // Text n belongs to vertical n. The texts are copied before over is moved away in the call
    // below.
    efficiencyTexts_.clear();
    for (const OverLines::Labelled& line : over.verticals)
        efficiencyTexts_.push_back(line.text);
    under_->SetOverLines(std::move(over));
}

QCPScatterStyle ConstraintLayer::DotStyle() {
    return QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(QColor(0, 0, 0), 1.0),
                           QColor(255, 255, 255), 5);
}

// Gathers the boxes to be left free, each widened by the label gap. A vertical line whose label
// found no room has an empty entry and is skipped.
std::vector<map::Box> ConstraintLayer::AllLabels() const {
    std::vector<map::Box> boxes;
    for (const map::Box& box : under_->LabelBoxes())
        boxes.push_back(box.Grown(MapLayer::kLabelGap));
    for (const auto& box : under_->VerticalLabels())
        if (box)
            boxes.push_back(box->Grown(MapLayer::kLabelGap));
    return boxes;
}

void ConstraintLayer::DrawDots(QCPPainter& painter, const map::MapMapping& m) const {
    // The grid's loads, but not over a label of equal power: it must stay legible.
    if (scene_.gridLoads.empty())
        return;
    const QRectF plot(PlotRect());
    const QCPScatterStyle dot = DotStyle();
    dot.applyTo(&painter, QPen());
    const std::vector<map::Box> labels = AllLabels();
    for (const QPointF& load : scene_.gridLoads) {
        const QPointF at = ToPixel(m, load);
        // The dot's surroundings as a square of 6 pixels: a load at (100, 50) takes 97 to 103 by
        // 47 to 53. One overlap with a label is enough to leave the dot out.
        const map::Box box{at.x() - 3, at.y() - 3, at.x() + 3, at.y() + 3};
        if (!plot.contains(at) || std::any_of(labels.begin(), labels.end(),
                                              [&](const map::Box& l) { return l.Overlaps(box); }))
            continue;
        dot.drawShape(&painter, at);
    }
}

// Draws the line from a to b in pieces. The parts are fractions of its length: from x = 0 to x =
// 200, a part 0.25 to 0.5 is drawn from 50 to 100.
void ConstraintLayer::DrawOpen(QCPPainter& painter, QPointF a, QPointF b, const QPen& pen) const {
    // The lines pass under the labels, never through them.
    for (const map::Part& p : map::PartsOutside({a.x(), a.y()}, {b.x(), b.y()}, AllLabels()))
        DrawWithHalo(painter, QPolygonF{a + (b - a) * p.from, a + (b - a) * p.to}, pen, 150);
}

void ConstraintLayer::DrawLines(QCPPainter& painter, const map::MapMapping& m) const {
    if (scene_.locus) {
        QPen pen(kLocusColour, 2.0);
        // Dashes are measured in pen widths, so at width 2 they are 6 pixels long with gaps of 4.
        // Qt's default square cap would add a pixel at both ends of a dash and narrow the gaps to
        // 2, hence the flat cap.
        pen.setDashPattern({3.0, 2.0}); // gaps wide enough to tell it from the power lines
        pen.setCapStyle(Qt::FlatCap);
        pen.setCosmetic(true);
        DrawOpen(painter, ToPixel(m, scene_.locus->from), ToPixel(m, scene_.locus->to), pen);
    }
    const QRectF plot(PlotRect());
    QPen pen(kEfficiencyColour, 1.0, Qt::DashDotLine);
    pen.setCosmetic(true);
    for (const LessonScene::EfficiencyLine& line : scene_.efficiency) {
        const double x = m.ScreenX(line.RL);
        // A line whose RL lies outside the visible range is left out, as it would run beside the
        // plot.
        if (x >= plot.left() && x <= plot.right())
            DrawOpen(painter, QPointF(x, plot.top()), QPointF(x, plot.bottom()), pen);
    }
}

void ConstraintLayer::PaintEfficiencyLabels(QCPPainter& painter) {
    // Where the map layer placed them, by the rule of the lines of equal power.
    UseLabelFont(painter);
    const std::vector<std::optional<map::Box>>& boxes = under_->VerticalLabels();
    // Stops at the shorter list, so neither index can run past its end. An empty box means no room
    // was found, and its line stays unlabelled.
    for (std::size_t n = 0; n < boxes.size() && n < efficiencyTexts_.size(); ++n) {
        if (!boxes[n])
            continue;
        PaintLabel(painter, *boxes[n], efficiencyTexts_[n], kEfficiencyColour);
        labels_.push_back(QRectF(QPointF(boxes[n]->left, boxes[n]->top),
                                 QPointF(boxes[n]->right, boxes[n]->bottom)));
    }
}

// The rectangles are collected anew at each drawing, so they are cleared first. The order sets
// what covers what: lines over dots, labels last.
void ConstraintLayer::draw(QCPPainter* painter) {
    labels_.clear();
    const map::MapMapping m = Mapping();
    DrawDots(*painter, m);
    DrawLines(*painter, m);
    PaintEfficiencyLabels(*painter);
}

} // namespace potmax
