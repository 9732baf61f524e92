#pragma once

#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

namespace potmax {

// A window's drawing as something to save, print or copy: it paints itself
// into any rectangle of any QPainter (screen, image of any size, SVG, PDF,
// printer page), at the resolution of that device.
struct Picture {
    QSize size; // its size on screen, logical pixels
    std::function<void(QPainter& painter, const QRect& target)>
        paint;                  // target in painter coordinates
    QString caption;            // a line printed under it (may be empty)
    bool captionInside = false; // the drawing writes the caption itself: not printed again
    QString baseName;           // proposed file name, without extension
};

} // namespace potmax
