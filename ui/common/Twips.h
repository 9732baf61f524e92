#pragma once

#include <QRect>

namespace potmax {

// Places on the windows are kept in 1/1440 inch, 15 to a logical pixel,
// so the window has its designed size at 96 dpi and Qt scales it on hi-DPI.
inline constexpr int kTwipsPerPixel = 15;

constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
                 height / kTwipsPerPixel);
}

} // namespace potmax
