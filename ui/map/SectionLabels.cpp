#include "ui/map/SectionLabels.h"

#include <qcustomplot.h>

#include <QFontMetrics>
#include <optional>
#include <vector>

#include "core/map/LabelPlacement.h"

namespace potmax {

namespace {

// Pixels between a section's mark and its label's text.
constexpr int kLabelOffset = 5;

QCPItemText* Named(QCustomPlot& plot, const char* name) {
    return plot.findChild<QCPItemText*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

// The marks of the points (graphs without lines), which no label may cover.
std::vector<map::Box> MarksOf(QCustomPlot& plot) {
    std::vector<map::Box> marks;
    for (int n = 0; n < plot.graphCount(); ++n) {
        QCPGraph* g = plot.graph(n);
        if (g->lineStyle() != QCPGraph::lsNone)
            continue;
        for (auto it = g->data()->constBegin(); it != g->data()->constEnd(); ++it) {
            const QPointF at(g->keyAxis()->coordToPixel(it->key),
                             g->valueAxis()->coordToPixel(it->value));
            const double r = kLabelOffset - 1.0;
            marks.push_back({at.x() - r, at.y() - r, at.x() + r, at.y() + r});
        }
    }
    return marks;
}

std::vector<QCPItemText*> ShownLabels(QCustomPlot& plot) {
    std::vector<QCPItemText*> labels;
    for (const char* name :
         {"LocusMaximumLabel", "MaximumLabel", "EfficiencyLabel", "FreeMaximumLabel"}) {
        auto* label = Named(plot, name);
        if (label && label->visible() && !label->text().isEmpty())
            labels.push_back(label);
    }
    return labels;
}

map::LabelRequest RequestFor(QCPItemText& label, const QRectF& area) {
    static const Qt::Alignment corners[] = {
        Qt::AlignLeft | Qt::AlignBottom, Qt::AlignLeft | Qt::AlignTop,
        Qt::AlignRight | Qt::AlignBottom, Qt::AlignRight | Qt::AlignTop};
    // The text a few pixels off its point, clear of the point's mark.
    label.setPadding(QMargins(kLabelOffset, kLabelOffset, kLabelOffset, kLabelOffset));
    // Measured as the item measures the text it draws: in whole pixels, which
    // the hinting may make wider than the advance.
    const QRect text =
        QFontMetrics(label.font())
            .boundingRect(0, 0, 0, 0, Qt::TextDontClip | label.textAlignment(), label.text());
    const double w = text.width();
    const double h = text.height();
    const QPointF at = label.position->pixelPosition();
    map::LabelRequest request{w, h, {}};
    if (label.property("alongLine").toBool()) {
        // A horizontal line's label may sit anywhere along it, the right end first.
        for (double x = area.right(); x - w > area.left(); x -= w / 4)
            for (double side : {-1.0, 1.0})
                request.anchors.push_back(
                    {x - kLabelOffset - w / 2, at.y() + side * (kLabelOffset + h / 2)});
    } else {
        for (Qt::Alignment corner : corners)
            request.anchors.push_back(
                {at.x() + (corner & Qt::AlignLeft ? 1 : -1) * (kLabelOffset + w / 2),
                 at.y() + (corner & Qt::AlignTop ? 1 : -1) * (kLabelOffset + h / 2)});
    }
    return request;
}

// The label put where its box was placed, or hidden when it found no room.
void PutLabel(QCPItemText& label, const std::optional<map::Box>& placed, const QRectF& area) {
    if (!placed) {
        label.setVisible(false);
        return;
    }
    if (label.property("alongLine").toBool()) {
        // Its right end where the box's is, along the line.
        const double ratio = (placed->right + kLabelOffset - area.left()) / area.width();
        label.position->setCoords(ratio, label.position->coords().y());
    }
    const QPointF at = label.position->pixelPosition();
    const double cx = (placed->left + placed->right) / 2;
    const double cy = (placed->top + placed->bottom) / 2;
    label.setPositionAlignment((cx >= at.x() ? Qt::AlignLeft : Qt::AlignRight) |
                               (cy >= at.y() ? Qt::AlignTop : Qt::AlignBottom));
}

} // namespace

void PlaceSectionLabels(QCustomPlot& plot) {
    if (plot.axisRect()->rect().isEmpty())
        return;
    const QRectF area(plot.axisRect()->rect());
    const map::Box bounds{area.left(), area.top(), area.right(), area.bottom()};
    const std::vector<map::Box> marks = MarksOf(plot);
    const std::vector<QCPItemText*> labels = ShownLabels(plot);
    const auto place = [&] {
        std::vector<map::LabelRequest> requests;
        for (QCPItemText* label : labels)
            requests.push_back(RequestFor(*label, area));
        return map::PlaceLabels(requests, marks, bounds, 0.0);
    };
    auto placed = place();
    // A label with a shorter form tries that where the long one found no room.
    bool shortened = false;
    for (std::size_t n = 0; n < labels.size(); ++n) {
        const QString brief = labels[n]->property("shortText").toString();
        if (!placed[n] && !brief.isEmpty() && brief != labels[n]->text()) {
            labels[n]->setText(brief);
            shortened = true;
        }
    }
    if (shortened)
        placed = place();
    for (std::size_t n = 0; n < labels.size(); ++n)
        PutLabel(*labels[n], placed[n], area);
}

} // namespace potmax
