#include "ui/map/MapPictures.h"

#include <qcustomplot.h>

#include <QPaintEngine>
#include <QPicture>
#include <QTransform>
#include <cmath>

#include "ui/map/MapLayer.h"

namespace potmax {

namespace {

// The device pixels of the map on a picture when they are more than the
// screen's, empty otherwise; at most about 16 million of them.
QSize FinerPixels(const QSizeF& onDevice, const QSize& screen) {
    QSizeF want(std::round(onDevice.width()), std::round(onDevice.height()));
    if (screen.isEmpty() || (want.width() <= screen.width() && want.height() <= screen.height()))
        return {};
    const double most = 16.0e6;
    if (want.width() * want.height() > most)
        want *= std::sqrt(most / (want.width() * want.height()));
    return want.toSize();
}

// Records what plot paints at its own size and lays it onto target.
void PaintPlot(QCustomPlot& plot, QPainter& painter, const QRectF& target) {
    QPicture recorded;
    {
        QCPPainter recorder(&recorded);
        plot.toPainter(&recorder, plot.width(), plot.height());
    }
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / plot.width(), target.height() / plot.height());
    painter.drawPicture(0, 0, recorded);
    painter.restore();
}

} // namespace

Picture MapPlotPicture(QCustomPlot& plot, MapLayer& layer,
                       std::function<std::optional<Generator>()> circuit) {
    Picture picture;
    picture.size = plot.size();
    picture.paint = [&plot, &layer, circuit](QPainter& painter, const QRect& target) {
        QTransform onDevice = QTransform::fromTranslate(target.left(), target.top());
        onDevice.scale(double(target.width()) / plot.width(),
                       double(target.height()) / plot.height());
        onDevice *= painter.deviceTransform();
        const MapFrame screen = layer.Frame();
        // The screen's colours and smoothing come back however the drawing
        // ends (a finer map that memory refuses throws).
        struct BackToScreen {
            MapLayer& layer;
            const MapFrame& frame;
            ~BackToScreen() {
                layer.SetSmooth(false);
                layer.SetFrame(frame);
            }
        } back{layer, screen};
        // An SVG reader scales its raster: twice the screen's pixels at least,
        // and smoothed.
        const bool svg =
            painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::SVG;
        QSize pixels = FinerPixels(onDevice.mapRect(QRectF(plot.axisRect()->rect())).size(),
                                   screen.image.size());
        if (svg && pixels.isEmpty())
            pixels = screen.image.size() * 2;
        const auto c = circuit();
        // On a device finer than the screen (a 4x image, a page) the colours
        // are computed for its pixels, not enlarged from the screen's.
        if (c && !pixels.isEmpty()) {
            MapFrame fine = screen;
            fine.image =
                RenderMapImage(*c, screen.area, pixels, screen.scaleTop, screen.scaleBottom);
            layer.SetFrame(std::move(fine));
        }
        layer.SetSmooth(svg);
        PaintPlot(plot, painter, target);
    };
    return picture;
}

Picture WholeFigurePicture(const Picture& map, QCustomPlot& sectionRL, QCustomPlot& sectionXL,
                           const QPalette& palette) {
    Picture whole;
    const int sectionHeight = std::max(sectionRL.height(), sectionXL.height());
    const QFontMetrics metrics(sectionRL.font());
    const int captionHeight = 2 * metrics.height();
    whole.size = QSize(map.size.width(), map.size.height() + sectionHeight + captionHeight);
    whole.caption = map.caption;
    whole.captionInside = true;
    whole.baseName = map.baseName;
    const QSize mapSize = map.size;
    const auto paintMap = map.paint;
    const QString caption = map.caption;
    const QSize size = whole.size;
    whole.paint = [=, &sectionRL, &sectionXL](QPainter& painter, const QRect& target) {
        // Restored however the drawing ends (the map may run out of memory).
        struct Saved {
            QPainter& painter;
            explicit Saved(QPainter& p) : painter(p) { painter.save(); }
            ~Saved() { painter.restore(); }
        } saved(painter);
        painter.translate(target.topLeft());
        painter.scale(double(target.width()) / size.width(),
                      double(target.height()) / size.height());
        painter.fillRect(QRect(QPoint(0, 0), size), palette.color(QPalette::Window));
        if (paintMap)
            paintMap(painter, QRect(QPoint(0, 0), mapSize));
        // The sections side by side under the map, at their own proportions.
        const double half = size.width() / 2.0;
        const int top = mapSize.height();
        PaintPlot(sectionRL, painter, QRectF(0, top, half, sectionHeight));
        PaintPlot(sectionXL, painter, QRectF(half, top, half, sectionHeight));
        painter.setPen(palette.color(QPalette::WindowText));
        painter.setFont(sectionRL.font());
        painter.drawText(QRect(0, top + sectionHeight, size.width(), captionHeight),
                         Qt::AlignCenter | Qt::TextWordWrap, caption);
    };
    return whole;
}

} // namespace potmax
