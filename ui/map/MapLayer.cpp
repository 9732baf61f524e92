#include "ui/map/MapLayer.h"

#include <QCoreApplication>
#include <QFontMetricsF>

#include "ui/map/LabelPainting.h"

namespace potmax {

namespace {

map::Box BoxOf(const QRectF& r) { return {r.left(), r.top(), r.right(), r.bottom()}; }

// Pixels of line per label, and between two places a label may take.
constexpr double kLabelSpacing = 6.0;

} // namespace

MapLayer::MapLayer(QCustomPlot* plot, QCPAxisRect* rect) : MapLayerBase(plot, rect) {}

void MapLayer::SetFrame(MapFrame frame) { frame_ = std::move(frame); }

bool MapLayer::FrameFits(const map::MapMapping& m) const {
    return frame_.image.size() == QSize(int(m.columns), int(m.rows));
}

void MapLayer::Clear() {
    frame_ = MapFrame{};
    labels_.clear();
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

std::vector<map::LabelRequest> MapLayer::DrawLines(QCPPainter& painter, const map::MapMapping& m,
                                                   const QFont& font,
                                                   std::vector<QString>& texts) const {
    QPen line(kLineColour, 1.0);
    line.setCosmetic(true);
    const QFontMetricsF metrics(font);
    const map::Box plot = BoxOf(QRectF(PlotRect()));
    std::vector<map::LabelRequest> requests;
    for (const PercentLine& level : frame_.lines) {
        std::vector<std::vector<map::Anchor>> pieces;
        for (std::size_t n = 0; n < level.lines.size(); ++n) {
            QPolygonF onScreen;
            onScreen.reserve(level.lines[n].size());
            std::vector<map::Anchor>& piece = pieces.emplace_back();
            piece.reserve(level.lines[n].size());
            for (const QPointF& p : level.lines[n]) {
                onScreen.append(ToPixel(m, p));
                piece.push_back({onScreen.back().x(), onScreen.back().y()});
            }
            if (level.closed[n] && !onScreen.isEmpty()) {
                onScreen.append(onScreen.front());
                piece.push_back(piece.front());
            }
            DrawWithHalo(painter, onScreen, line, 80);
        }
        const QString text =
            QCoreApplication::translate("potmax::MapLayer", "%1 %").arg(level.percent);
        const QRectF box = metrics.boundingRect(text).adjusted(-2, -1, 2, 1);
        // A line shorter than three of its labels is left bare.
        requests.push_back({box.width(), box.height(),
                            map::AnchorsAlong(pieces, plot, kLabelSpacing, 3 * box.width())});
        texts.push_back(text);
    }
    return requests;
}

void MapLayer::draw(QCPPainter* painter) {
    labels_.clear();
    if (frame_.image.isNull())
        return;
    const map::MapMapping m = Mapping();
    const map::MapArea& a = frame_.area;
    const QRectF target(ToPixel(m, {a.rlMin, a.xlMax}), ToPixel(m, {a.rlMax, a.xlMin}));
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth_);
    painter->drawImage(target, frame_.image);

    const QFont font = UseLabelFont(*painter);
    std::vector<QString> texts;
    const std::vector<map::LabelRequest> requests = DrawLines(*painter, m, font, texts);
    labels_ = PaintPlacedLabels(
        *painter, map::PlaceLabels(requests, Obstacles(), BoxOf(QRectF(PlotRect())), 2.0), texts,
        kLineColour);
}

} // namespace potmax
