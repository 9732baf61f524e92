#include "ui/map/MapFrame.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

#include "core/map/Contours.h"
#include "core/map/Viridis.h"

namespace potmax {

namespace {

// The last two frame images of this thread. One that no frame holds any
// more (the layer lets the one before go as it takes the next) is written
// again, so that a frame costs no fresh pages.
QImage* Spares() {
    thread_local QImage spare[2];
    return spare;
}

// An image for the next frame, taken out of its slot while it is written (a
// shared image would be copied by the writing); `slot` says where it goes
// back, -1 when both are still held.
QImage TakeSpare(QSize pixels, int& slot) {
    QImage* spare = Spares();
    for (slot = 0; slot < 2; ++slot)
        if (spare[slot].size() == pixels && spare[slot].isDetached())
            return std::move(spare[slot]);
    for (slot = 0; slot < 2; ++slot)
        if (spare[slot].isNull() || spare[slot].isDetached()) {
            spare[slot] = QImage();
            return QImage(pixels, QImage::Format_RGB32);
        }
    slot = -1;
    return QImage(pixels, QImage::Format_RGB32);
}

QImage ColourImage(const std::vector<double>& field, QSize pixels, double scaleBottom,
                   double scaleTop, bool reuse) {
    int slot = -1;
    QImage image = reuse ? TakeSpare(pixels, slot)
                         : QImage(pixels, QImage::Format_RGB32); // opaque: the fastest to draw
    if (image.isNull())
        throw std::bad_alloc(); // no pixels to colour: as any allocation that fails
    // The image is nobody else's meanwhile, so bits() copies nothing.
    map::ColourFieldRows(field.data(), static_cast<std::size_t>(pixels.width()),
                         static_cast<std::size_t>(pixels.height()), scaleBottom, scaleTop,
                         image.bits(), static_cast<std::size_t>(image.bytesPerLine()));
    if (slot >= 0)
        Spares()[slot] = image; // shared from here on, until the frame lets it go
    return image;
}

} // namespace

MapFrame RenderMapFrame(const Generator& c, const map::MapArea& area, QSize pixels,
                        std::optional<double> pmax, std::optional<double> colourTop,
                        bool fromSmallest) {
    MapFrame frame;
    frame.area = area;
    if (pixels.isEmpty())
        return frame;
    const auto width = static_cast<std::size_t>(pixels.width());
    const auto height = static_cast<std::size_t>(pixels.height());
    // One buffer per thread that draws maps: the allocation is not repeated
    // for every frame.
    thread_local std::vector<double> field;
    map::ComputePowerField(c, area, width, height, field);

    const double top = map::LargestPower(field);
    frame.top = top;

    frame.scaleTop = colourTop && *colourTop > 0.0 ? *colourTop : top > 0.0 ? top : 1.0;
    // The least power in view at the bottom, so that a deep zoom, where the
    // powers differ in their last digits, still shows them apart; a view of
    // one power alone keeps 0 there.
    if (fromSmallest && !colourTop) {
        const double least = map::SmallestPower(field);
        frame.scaleBottom = least < frame.scaleTop ? least : 0.0;
    }
    frame.image = ColourImage(field, pixels, frame.scaleBottom, frame.scaleTop, true);

    if (!pmax)
        return frame;
    std::vector<double> levels;
    for (int p = 10; p <= 90; p += 10)
        levels.push_back(*pmax * p / 100.0);
    // A tenth of a pixel off the traced lines at most: the same picture, with
    // far fewer points to draw.
    const auto traced = map::TraceContours(field.data(), width, height, levels, 0.1);
    // Sample (col, row) is the centre of that pixel.
    const double rlStep = (area.rlMax - area.rlMin) / static_cast<double>(width);
    const double xlStep = (area.xlMax - area.xlMin) / static_cast<double>(height);
    for (std::size_t l = 0; l < traced.size(); ++l) {
        PercentLine line;
        line.percent = static_cast<int>(10 * (l + 1));
        for (const map::ContourLine& piece : traced[l].lines) {
            QPolygonF polygon;
            polygon.reserve(static_cast<qsizetype>(piece.points.size()));
            for (const map::ContourPoint& p : piece.points)
                polygon.append(QPointF(area.rlMin + (p.col + 0.5) * rlStep,
                                       area.xlMax - (p.row + 0.5) * xlStep));
            line.lines.push_back(std::move(polygon));
            line.closed.push_back(piece.closed);
        }
        frame.lines.push_back(std::move(line));
    }
    return frame;
}

QImage RenderMapImage(const Generator& c, const map::MapArea& area, QSize pixels, double scaleTop,
                      double scaleBottom) {
    if (pixels.isEmpty())
        return {};
    // A buffer of its own: a picture's field can be many times the screen's,
    // and is not kept once coloured.
    std::vector<double> field;
    map::ComputePowerField(c, area, static_cast<std::size_t>(pixels.width()),
                           static_cast<std::size_t>(pixels.height()), field);
    return ColourImage(field, pixels, scaleBottom, scaleTop, false);
}

} // namespace potmax
