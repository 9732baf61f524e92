#pragma once

#include <QSize>
#include <QString>

class QWidget;

namespace potmax {

// A window's size and place kept in the settings under `key`. What comes back
// is put on a screen that exists, no larger than its free area and with the
// whole title bar on it, so a stored value from another desktop, a screen that
// is gone or a damaged file never leaves a window off screen or too large to
// paint. Without a usable value the window gets `fallback`, bounded the same way.
void RestoreWindowGeometry(QWidget& window, const QString& key, QSize fallback);
void SaveWindowGeometry(const QWidget& window, const QString& key);

} // namespace potmax
