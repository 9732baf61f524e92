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

MapLayer::MapLayer(QCustomPlot* plot, QCPAxisRect* rect) : QCPLayerable(plot), rect_(rect) {}

void MapLayer::SetFrame(MapFrame frame) { frame_ = std::move(frame); }

void MapLayer::Clear() {
    frame_ = MapFrame{};
    labels_.clear();
}

QRect MapLayer::clipRect() const { return rect_->rect(); }

void MapLayer::applyDefaultAntialiasingHint(QCPPainter* painter) const {
    painter->setAntialiasing(false);
}

QPointF MapLayer::ToPixel(const QPointF& load) const {
    return {rect_->axis(QCPAxis::atBottom)->coordToPixel(load.x()),
            rect_->axis(QCPAxis::atLeft)->coordToPixel(load.y())};
}

std::vector<map::Box> MapLayer::Obstacles() const {
    std::vector<map::Box> boxes;
    for (const MarkerSpot& m : markers_) {
        const QPointF at = ToPixel(m.load);
        boxes.push_back(
            {at.x() - m.size / 2, at.y() - m.size / 2, at.x() + m.size / 2, at.y() + m.size / 2});
    }
    // The legend, should a layout ever put it over the plot.
    const QCPLegend* legend = parentPlot()->legend;
    if (legend && legend->visible() && legend->outerRect().intersects(rect_->rect()))
        boxes.push_back(BoxOf(legend->outerRect()));
    return boxes;
}

void MapLayer::draw(QCPPainter* painter) {
    labels_.clear();
    if (frame_.image.isNull())
        return;
    const map::MapArea& a = frame_.area;
    const QRectF target(ToPixel({a.rlMin, a.xlMax}), ToPixel({a.rlMax, a.xlMin}));
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth_);
    painter->drawImage(target, frame_.image);

    // A dark halo under a thin light line keeps it legible on every colour.
    QPen halo(QColor(0, 0, 0, 80), 1.0);
    halo.setCosmetic(true);
    QPen line(kLineColour, 1.0);
    line.setCosmetic(true);
    QFont font = painter->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    painter->setFont(font);
    const QFontMetricsF metrics(font);
    const map::Box plot = BoxOf(QRectF(rect_->rect()));
    std::vector<map::LabelRequest> requests;
    std::vector<QString> texts;
    for (const PercentLine& level : frame_.lines) {
        std::vector<std::vector<map::Anchor>> pieces;
        for (std::size_t n = 0; n < level.lines.size(); ++n) {
            QPolygonF onScreen;
            onScreen.reserve(level.lines[n].size());
            std::vector<map::Anchor>& piece = pieces.emplace_back();
            piece.reserve(level.lines[n].size());
            for (const QPointF& p : level.lines[n]) {
                onScreen.append(ToPixel(p));
                piece.push_back({onScreen.back().x(), onScreen.back().y()});
            }
            if (level.closed[n] && !onScreen.isEmpty()) {
                onScreen.append(onScreen.front());
                piece.push_back(piece.front());
            }
            // The halo as four one-pixel copies beside the line: thin lines
            // take the fast path of the painter, a wide pen would not.
            painter->setPen(halo);
            for (const QPointF shift :
                 {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)})
                painter->drawPolyline(onScreen.translated(shift));
            painter->setPen(line);
            painter->drawPolyline(onScreen);
        }
        const QString text =
            QCoreApplication::translate("potmax::MapLayer", "%1 %").arg(level.percent);
        const QRectF box = metrics.boundingRect(text).adjusted(-2, -1, 2, 1);
        // A line shorter than three of its labels is left bare.
        requests.push_back({box.width(), box.height(),
                            map::AnchorsAlong(pieces, plot, kLabelSpacing, 3 * box.width())});
        texts.push_back(text);
    }
    labels_ = PaintPlacedLabels(*painter, map::PlaceLabels(requests, Obstacles(), plot, 2.0), texts,
                                kLineColour);
}

} // namespace potmax
