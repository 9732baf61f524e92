#include "ui/common/WindowGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

namespace potmax {

namespace {

QScreen* ScreenFor(const QRect& frame) {
    if (QScreen* screen = QGuiApplication::screenAt(frame.center()))
        return screen;
    if (QScreen* screen = QGuiApplication::screenAt(frame.topLeft()))
        return screen;
    return QGuiApplication::primaryScreen();
}

// The free area of the screen the window is on, with the window inside it.
void KeepOnScreen(QWidget& window) {
    QScreen* screen = ScreenFor(window.frameGeometry());
    if (screen == nullptr)
        return;
    const QRect free = screen->availableGeometry();
    // The frame's own thickness, as the window system reports it (none offscreen).
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    const QSize room = (free.size() - frame.expandedTo(QSize(0, 0))).expandedTo(QSize(1, 1));
    window.resize(window.size().boundedTo(room).expandedTo(window.minimumSize().boundedTo(room)));
    QRect place = window.frameGeometry();
    place.moveLeft(std::clamp(place.left(), free.left(),
                              std::max(free.left(), free.right() - place.width() + 1)));
    place.moveTop(std::clamp(place.top(), free.top(),
                             std::max(free.top(), free.bottom() - place.height() + 1)));
    window.move(place.topLeft());
}

} // namespace

void RestoreWindowGeometry(QWidget& window, const QString& key, QSize fallback) {
    const QVariant stored = QSettings().value(key);
    const bool usable =
        stored.typeId() == QMetaType::QByteArray && window.restoreGeometry(stored.toByteArray());
    if (!usable) {
        if (QScreen* screen = QGuiApplication::primaryScreen())
            window.resize(fallback.boundedTo(screen->availableGeometry().size() * 9 / 10));
        else
            window.resize(fallback);
    }
    KeepOnScreen(window);
}

void SaveWindowGeometry(const QWidget& window, const QString& key) {
    QSettings().setValue(key, window.saveGeometry());
}

} // namespace potmax
