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
    QCPLayerable(plot), rect_(rect), under_(under) {}

QRect ConstraintLayer::clipRect() const { return rect_->rect(); }

void ConstraintLayer::applyDefaultAntialiasingHint(QCPPainter* painter) const {
    painter->setAntialiasing(false);
}

QPointF ConstraintLayer::ToPixel(const QPointF& load) const {
    return {rect_->axis(QCPAxis::atBottom)->coordToPixel(load.x()),
            rect_->axis(QCPAxis::atLeft)->coordToPixel(load.y())};
}

void ConstraintLayer::DrawWithHalo(QCPPainter* painter, const QPolygonF& line, const QPen& pen) {
    // The dark copies beside the line keep it legible on every colour; solid,
    // they take the painter's fast path, and the dashes read on them.
    QPen halo(QColor(0, 0, 0, 150), 1.0);
    halo.setCosmetic(true);
    painter->setPen(halo);
    for (const QPointF shift : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)})
        painter->drawPolyline(line.translated(shift));
    painter->setPen(pen);
    painter->drawPolyline(line);
}

QCPScatterStyle ConstraintLayer::DotStyle() {
    return QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(QColor(0, 0, 0), 1.0),
                           QColor(255, 255, 255), 5);
}

void ConstraintLayer::draw(QCPPainter* painter) {
    labels_.clear();
    const QRectF plot(rect_->rect());
    // The grid's loads, but not over a label of equal power: it must stay legible.
    if (!scene_.gridLoads.empty()) {
        const QCPScatterStyle dot = DotStyle();
        dot.applyTo(painter, QPen());
        for (const QPointF& load : scene_.gridLoads) {
            const QPointF at = ToPixel(load);
            const map::Box box{at.x() - 3, at.y() - 3, at.x() + 3, at.y() + 3};
            if (!plot.contains(at) ||
                std::any_of(under_->LabelBoxes().begin(), under_->LabelBoxes().end(),
                            [&](const map::Box& l) { return l.Overlaps(box); }))
                continue;
            dot.drawShape(painter, at);
        }
    }
    // The lines pass under the labels of equal power, never through them.
    const std::vector<map::Box>& labels = under_->LabelBoxes();
    const auto drawOpen = [&](QPointF a, QPointF b, const QPen& pen) {
        for (const map::Part& p : map::PartsOutside({a.x(), a.y()}, {b.x(), b.y()}, labels))
            DrawWithHalo(painter, QPolygonF{a + (b - a) * p.from, a + (b - a) * p.to}, pen);
    };
    if (scene_.locus) {
        QPen pen(kLocusColour, 2.0);
        pen.setDashPattern({3.0, 2.0}); // gaps wide enough to tell it from the power lines
        pen.setCapStyle(Qt::FlatCap);
        pen.setCosmetic(true);
        drawOpen(ToPixel(scene_.locus->from), ToPixel(scene_.locus->to), pen);
    }
    QPen pen(kEfficiencyColour, 1.0, Qt::DashDotLine);
    pen.setCosmetic(true);
    std::vector<double> xs;
    for (const LessonScene::EfficiencyLine& line : scene_.efficiency) {
        xs.push_back(rect_->axis(QCPAxis::atBottom)->coordToPixel(line.RL));
        if (xs.back() >= plot.left() && xs.back() <= plot.right())
            drawOpen(QPointF(xs.back(), plot.top()), QPointF(xs.back(), plot.bottom()), pen);
    }
    if (scene_.efficiency.empty())
        return;

    // The labels by the rule of the lines of equal power: clear of the
    // markers, of those lines' labels and of one another, or not drawn.
    QFont font = painter->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    painter->setFont(font);
    const QFontMetricsF metrics(font);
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
    for (const map::Box& b :
         PaintPlacedLabels(*painter, map::PlaceLabels(requests, obstacles, bounds, 2.0), texts,
                           kEfficiencyColour))
        labels_.push_back(QRectF(QPointF(b.left, b.top), QPointF(b.right, b.bottom)));
}

} // namespace potmax
