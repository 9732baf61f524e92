#include "ui/map/MapLayer.h"

#include <QCoreApplication>
#include <QFontMetricsF>

#include "core/map/LineGaps.h"
#include "ui/map/LabelPainting.h"

namespace potmax {

namespace {

map::Box BoxOf(const QRectF& r) { return {r.left(), r.top(), r.right(), r.bottom()}; }

// Pixels of line per label, and between two places a label may take.
constexpr double kLabelSpacing = 6.0;

// The owner of the band's label, which names no line.
constexpr int kBand = -1;

QRectF TextBox(const QFontMetricsF& metrics, const QString& text) {
    return metrics.boundingRect(text).adjusted(-2, -1, 2, 1);
}

} // namespace

MapLayer::MapLayer(QCustomPlot* plot, QCPAxisRect* rect) : MapLayerBase(plot, rect) {}

void MapLayer::SetFrame(MapFrame frame) { frame_ = std::move(frame); }

bool MapLayer::FrameFits(const map::MapMapping& m) const {
    return frame_.image.size() == QSize(int(m.columns), int(m.rows));
}

void MapLayer::Clear() {
    frame_ = MapFrame{};
    labels_.clear();
    placed_.clear();
    lines_.clear();
    verticals_.clear();
}

std::vector<map::Box> MapLayer::Obstacles() const {
    const map::MapMapping m = Mapping();
    std::vector<map::Box> boxes;
    for (const MarkerSpot& spot : markers_) {
        const QPointF at = ToPixel(m, spot.load);
        boxes.push_back({at.x() - spot.size / 2, at.y() - spot.size / 2, at.x() + spot.size / 2,
                         at.y() + spot.size / 2});
    }
    // The legend, should a layout ever put it over the plot.
    const QCPLegend* legend = parentPlot()->legend;
    if (legend && legend->visible() && legend->outerRect().intersects(PlotRect()))
        boxes.push_back(BoxOf(legend->outerRect()));
    return boxes;
}

void MapLayer::AddPowerLines(const map::MapMapping& m, const QFontMetricsF& metrics,
                             std::vector<map::LabelRequest>& requests,
                             std::vector<QString>& texts) {
    const map::Box plot = BoxOf(QRectF(PlotRect()));
    pieces_.assign(frame_.lines.size(), {});
    for (std::size_t l = 0; l < frame_.lines.size(); ++l) {
        const PercentLine& level = frame_.lines[l];
        std::vector<std::vector<map::Anchor>>& pieces = pieces_[l];
        for (std::size_t n = 0; n < level.lines.size(); ++n) {
            std::vector<map::Anchor>& piece = pieces.emplace_back();
            piece.reserve(level.lines[n].size() + 1);
            for (const QPointF& p : level.lines[n]) {
                const QPointF at = ToPixel(m, p);
                piece.push_back({at.x(), at.y()});
            }
            if (level.closed[n] && !piece.empty())
                piece.push_back(piece.front());
            // A label that finds no clear place may break these lines.
            map::AddPolyline(lines_, piece, int(l), true);
        }
        const QString text =
            QCoreApplication::translate("potmax::MapLayer", "%1 %").arg(level.percent);
        const QRectF box = TextBox(metrics, text);
        // A line shorter than three of its labels is left bare.
        requests.push_back({box.width(), box.height(),
                            map::AnchorsAlong(pieces, plot, kLabelSpacing, 3 * box.width()),
                            int(l)});
        texts.push_back(text);
    }
}

void MapLayer::DrawPowerLines(QCPPainter& painter, const std::vector<map::Box>& breakers) {
    QPen pen(kLineColour, 1.0);
    pen.setCosmetic(true);
    // What is drawn is what the labels were kept clear of, gaps included:
    // the lesson's lines pass under every label too (ConstraintLayer).
    std::vector<map::Segment> drawn;
    for (const map::Segment& s : lines_) {
        if (s.owner >= 0 && s.owner < kFirstVertical)
            continue; // a line of equal power, drawn below
        for (const map::Part& p : map::PartsOutside(s.from, s.to, breakers))
            drawn.push_back(
                {{s.from.x + (s.to.x - s.from.x) * p.from, s.from.y + (s.to.y - s.from.y) * p.from},
                 {s.from.x + (s.to.x - s.from.x) * p.to, s.from.y + (s.to.y - s.from.y) * p.to},
                 s.owner});
    }
    for (std::size_t l = 0; l < pieces_.size(); ++l)
        for (const std::vector<map::Anchor>& piece : pieces_[l])
            for (const std::vector<map::Anchor>& part : map::PolylineOutside(piece, breakers)) {
                QPolygonF line;
                line.reserve(qsizetype(part.size()));
                for (const map::Anchor& a : part)
                    line.append(QPointF(a.x, a.y));
                DrawWithHalo(painter, line, pen, 80);
                map::AddPolyline(drawn, part, int(l));
            }
    lines_ = std::move(drawn);
}

void MapLayer::AddOverLines(const map::MapMapping& m, const QFontMetricsF& metrics,
                            std::vector<map::LabelRequest>& requests, std::vector<QString>& texts) {
    const QRectF plot(PlotRect());
    for (const auto& [from, to] : over_.segments) {
        const QPointF a = ToPixel(m, from), b = ToPixel(m, to);
        lines_.push_back({{a.x(), a.y()}, {b.x(), b.y()}, -1, true});
    }
    for (std::size_t n = 0; n < over_.verticals.size(); ++n) {
        const int owner = kFirstVertical + int(n);
        const double x = m.ScreenX(over_.verticals[n].RL);
        const QRectF box = TextBox(metrics, over_.verticals[n].text);
        // Where no place along it is clear, it breaks the lines in its way.
        map::LabelRequest request{box.width(), box.height(), {}, owner, true};
        if (x >= plot.left() && x <= plot.right()) {
            lines_.push_back({{x, plot.top()}, {x, plot.bottom()}, owner, true});
            // On the line from its top down, then beside it.
            const double beside = box.width() / 2 + 3;
            for (double shift : {0.0, beside, -beside})
                for (double y = plot.top() + box.height(); y < plot.bottom(); y += kLabelSpacing)
                    request.anchors.push_back({x + shift, y});
        }
        requests.push_back(std::move(request));
        texts.push_back(over_.verticals[n].text);
    }
}

void MapLayer::AddBandLabel(const map::MapMapping& m, const QFontMetricsF& metrics,
                            std::vector<map::LabelRequest>& requests, std::vector<QString>& texts) {
    // The grey of RL < 0, named where it shows: across it, or up it when narrow.
    const QRectF plot(PlotRect());
    const double edge = std::min(m.ScreenX(0.0), plot.right());
    const double band = edge - plot.left();
    const QString text =
        QCoreApplication::translate("potmax::MapLayer", "RL < 0: nessun carico passivo");
    const QRectF box = TextBox(metrics, text);
    const bool across = band >= box.width() + 6;
    if (!across && !(band >= box.height() + 6))
        return;
    map::LabelRequest request{
        across ? box.width() : box.height(), across ? box.height() : box.width(), {}, kBand};
    const double x = plot.left() + band / 2;
    for (double step = 0; step < plot.height() / 2; step += kLabelSpacing)
        for (double side : {1.0, -1.0})
            request.anchors.push_back({x, plot.center().y() + side * step});
    requests.push_back(std::move(request));
    texts.push_back(text);
}

void MapLayer::draw(QCPPainter* painter) {
    labels_.clear();
    placed_.clear();
    lines_.clear();
    verticals_.assign(over_.verticals.size(), std::nullopt);
    if (frame_.image.isNull())
        return;
    const map::MapMapping m = Mapping();
    const map::MapArea& a = frame_.area;
    const QRectF target(ToPixel(m, {a.rlMin, a.xlMax}), ToPixel(m, {a.rlMax, a.xlMin}));
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth_);
    painter->drawImage(target, frame_.image);

    const QFontMetricsF metrics(UseLabelFont(*painter));
    // In the order they choose their places: the band, the vertical lines
    // (few places each), then the lines of equal power.
    std::vector<map::LabelRequest> requests;
    std::vector<QString> texts;
    AddBandLabel(m, metrics, requests, texts);
    const std::size_t firstVertical = requests.size();
    AddOverLines(m, metrics, requests, texts);
    const std::size_t firstPercent = requests.size();
    AddPowerLines(m, metrics, requests, texts);
    const auto boxes =
        map::PlaceLabels(requests, Obstacles(), lines_, BoxOf(QRectF(PlotRect())), kLabelGap);
    // The lines pass under the labels that broke them.
    std::vector<map::Box> breakers;
    for (std::size_t n = 0; n < boxes.size(); ++n)
        if (boxes[n] && requests[n].mayBreak)
            breakers.push_back(boxes[n]->Grown(kLabelGap));
    DrawPowerLines(*painter, breakers);
    for (std::size_t n = 0; n < boxes.size(); ++n) {
        if (n >= firstVertical && n < firstPercent)
            verticals_[n - firstVertical] = boxes[n];
        if (!boxes[n])
            continue;
        placed_.push_back({*boxes[n], texts[n], requests[n].owner});
        // The vertical lines' labels are painted over their lines by the layer that draws them.
        if (n >= firstVertical && n < firstPercent)
            continue;
        labels_.push_back(*boxes[n]);
        PaintLabel(*painter, *boxes[n], texts[n], kLineColour,
                   boxes[n]->Height() > boxes[n]->Width());
    }
}

} // namespace potmax
