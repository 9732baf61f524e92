#include "ui/map/SectionLabels.h"

#include <qcustomplot.h>

#include <QFontMetrics>
#include <cmath>
#include <optional>
#include <vector>

#include "core/map/LabelPlacement.h"

namespace potmax {

namespace {

// Pixels between a section's mark and its label's text.
constexpr int kLabelOffset = 5;

// The plot area the labels were last placed in.
constexpr char kPlacedIn[] = "labelsPlacedIn";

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

// The curves and the straight lines as drawn, which no label may cross but
// the one that names it (the dashed line's own).
constexpr int kStraightLine = 1000;

std::vector<map::Segment> LinesOf(QCustomPlot& plot) {
    std::vector<map::Segment> lines;
    for (int n = 0; n < plot.graphCount(); ++n) {
        QCPGraph* g = plot.graph(n);
        if (g->lineStyle() == QCPGraph::lsNone || !g->visible())
            continue;
        std::vector<map::Anchor> points;
        for (auto it = g->data()->constBegin(); it != g->data()->constEnd(); ++it)
            points.push_back(
                {g->keyAxis()->coordToPixel(it->key), g->valueAxis()->coordToPixel(it->value)});
        map::AddPolyline(lines, points, -1);
    }
    for (int n = 0; n < plot.itemCount(); ++n) {
        auto* line = qobject_cast<QCPItemStraightLine*>(plot.item(n));
        if (!line || !line->visible())
            continue;
        // Through its two points, past both edges of the plot.
        const QPointF a = line->point1->pixelPosition(), b = line->point2->pixelPosition();
        const QPointF d = b - a;
        const double length = std::hypot(d.x(), d.y());
        if (!(length > 0.0))
            continue;
        const QPointF far = d * (1e5 / length);
        lines.push_back({{a.x() - far.x(), a.y() - far.y()},
                         {a.x() + far.x(), a.y() + far.y()},
                         kStraightLine + n});
    }
    return lines;
}

// The straight line a label names (its "alongLine"), or -1.
int OwnerOf(QCustomPlot& plot, QCPItemText& label) {
    if (!label.property("alongLine").toBool())
        return -1;
    for (int n = 0; n < plot.itemCount(); ++n)
        if (qobject_cast<QCPItemStraightLine*>(plot.item(n)))
            return kStraightLine + n;
    return -1;
}

std::vector<QCPItemText*> ShownLabels(QCustomPlot& plot) {
    std::vector<QCPItemText*> labels;
    // The section against Re: the largest power, the generator's, Re = RL.
    for (const char* name :
         {"LocusMaximumLabel", "MaximumLabel", "EfficiencyLabel", "FreeMaximumLabel",
          "SweepLargestLabel", "SweepGeneratorLabel", "SweepMatchedLabel"}) {
        auto* label = Named(plot, name);
        if (label && label->visible() && !label->text().isEmpty())
            labels.push_back(label);
    }
    return labels;
}

map::LabelRequest RequestFor(QCustomPlot& plot, QCPItemText& label, const QRectF& area) {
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
    map::LabelRequest request{w, h, {}, OwnerOf(plot, label)};
    if (label.property("alongLine").toBool()) {
        // A horizontal line's label may sit anywhere along it, the right end first.
        for (double x = area.right(); x - w > area.left(); x -= w / 4)
            for (double side : {-1.0, 1.0})
                request.anchors.push_back(
                    {x - kLabelOffset - w / 2, at.y() + side * (kLabelOffset + h / 2)});
        return request;
    }
    // The four corners round the point, above first; then further off it,
    // sideways by half the label and up or down by half a line at a time,
    // where curves and lines pass close.
    for (double aside = 0.0; aside <= 1.5 * w; aside += w / 2)
        for (double off = 0.0; off <= 4 * h; off += h / 2)
            for (double up : {-1.0, 1.0})
                for (double right : {1.0, -1.0})
                    request.anchors.push_back({at.x() + right * (kLabelOffset + aside + w / 2),
                                               at.y() + up * (kLabelOffset + off + h / 2)});
    // Last, centred over the point: a sharp peak in a narrow plot leaves room
    // on neither side of it, but always above it.
    for (double off = 0.0; off <= 2 * h; off += h / 2)
        request.anchors.push_back({at.x(), at.y() - (kLabelOffset + off + h / 2)});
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
    const bool centred = std::fabs(cx - at.x()) < 0.5;
    const bool right = cx >= at.x(), below = cy >= at.y();
    label.setPositionAlignment(
        (centred ? Qt::AlignHCenter : (right ? Qt::AlignLeft : Qt::AlignRight)) |
        (below ? Qt::AlignTop : Qt::AlignBottom));
    // Further off the point than the corner: the padding on those sides takes it.
    const int across = int(std::lround(right ? placed->left - at.x() : at.x() - placed->right));
    const int down = int(std::lround(below ? placed->top - at.y() : at.y() - placed->bottom));
    const int nearSide = centred ? 0 : across, farSide = centred ? 0 : kLabelOffset;
    label.setPadding(QMargins(right ? nearSide : farSide, below ? down : kLabelOffset,
                              right ? farSide : nearSide, below ? kLabelOffset : down));
}

} // namespace

void PlaceSectionLabels(QCustomPlot& plot) {
    plot.setProperty(kPlacedIn, plot.axisRect()->rect());
    if (plot.axisRect()->rect().isEmpty())
        return;
    const QRectF area(plot.axisRect()->rect());
    const map::Box bounds{area.left(), area.top(), area.right(), area.bottom()};
    const std::vector<map::Box> marks = MarksOf(plot);
    const std::vector<map::Segment> lines = LinesOf(plot);
    const std::vector<QCPItemText*> labels = ShownLabels(plot);
    const auto place = [&] {
        std::vector<map::LabelRequest> requests;
        for (QCPItemText* label : labels)
            requests.push_back(RequestFor(plot, *label, area));
        return map::PlaceLabels(requests, marks, lines, bounds, 1.0);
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

bool SectionLabelsFitArea(const QCustomPlot& plot) {
    return plot.property(kPlacedIn).toRect() == plot.axisRect()->rect();
}

} // namespace potmax
