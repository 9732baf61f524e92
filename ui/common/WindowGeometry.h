#pragma once

#include <QSize>
#include <QString>

class QWidget;

namespace potmax {

// A window's size and place kept in the settings under `key`. What comes back
// is put on a screen that exists, no larger than its free area and with the
// whole title bar on it, so a stored value from another desktop, a screen that
// is gone or a damaged file never leaves a window off screen or too large to
// paint. Without a usable value the window is new: it gets `fallback`, placed
// as PlaceNewWindow places it.
void RestoreWindowGeometry(QWidget& window, const QString& key, QSize fallback);

// A new window, before it is shown: `size` (its own when empty), at most
// most of the free area of its owner's screen, in the middle of that area,
// bounded as a stored place is. The owner is the given window, else the one
// the user works in; without either the primary screen is taken. A desktop
// that places new windows itself may put one where it likes: a second plane
// window below the first, off the bottom of the screen.
void PlaceNewWindow(QWidget& window, const QWidget* owner = nullptr, QSize size = {});
void SaveWindowGeometry(const QWidget& window, const QString& key);

} // namespace potmax
