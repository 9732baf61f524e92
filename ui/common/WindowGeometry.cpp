#include "ui/common/WindowGeometry.h"

#include <QApplication>
#include <QDataStream>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <optional>

namespace potmax {

namespace {

// What QWidget::saveGeometry writes, read here rather than by restoreGeometry,
// which trusts the numbers (a window of INT_MAX pixels, a place far off
// screen) and moves the window by a title bar at each restore.
constexpr quint32 kGeometryMagic = 0x1D9D0CB;

struct StoredPlace {
    QRect client;   // the window without its frame, when not maximized
    QMargins frame; // the frame around it on the desktop that saved it
    bool maximized = false;
    bool fullScreen = false;
};

// A rectangle from its corners as stored, in 64 bits so that INT_MIN and
// INT_MAX give no overflow; empty when it has no area or no int size.
QRect Sane(const QRect& r) {
    const qint64 width = qint64(r.right()) - r.left() + 1;
    const qint64 height = qint64(r.bottom()) - r.top() + 1;
    if (width <= 0 || height <= 0 || width > INT_MAX / 2 || height > INT_MAX / 2)
        return {};
    // Far outside any desktop: only the size is worth keeping.
    constexpr int kFar = 1 << 24;
    if (r.left() < -kFar || r.left() > kFar || r.top() < -kFar || r.top() > kFar)
        return QRect(0, 0, int(width), int(height));
    return QRect(r.left(), r.top(), int(width), int(height));
}

std::optional<StoredPlace> ReadPlace(const QVariant& stored) {
    if (stored.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    QDataStream in(stored.toByteArray());
    in.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0, minor = 0;
    in >> magic >> major >> minor;
    if (in.status() != QDataStream::Ok || magic != kGeometryMagic || major < 1 || major > 3)
        return std::nullopt;
    QRect frame, normal, client;
    qint32 screen = 0, screenWidth = 0;
    quint8 maximized = 0, fullScreen = 0;
    in >> frame >> normal >> screen >> maximized >> fullScreen;
    if (major >= 2)
        in >> screenWidth;
    if (major >= 3)
        in >> client;
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    StoredPlace place;
    place.client = Sane(normal);
    if (place.client.isEmpty())
        return std::nullopt;
    place.maximized = maximized != 0;
    place.fullScreen = fullScreen != 0;
    // The frame the desktop drew, from the frame and the window it held.
    const QRect saneFrame = Sane(frame), saneClient = Sane(client);
    if (major >= 3 && !place.maximized && !place.fullScreen && !saneFrame.isEmpty() &&
        !saneClient.isEmpty()) {
        const auto bound = [](qint64 v) { return int(std::clamp<qint64>(v, 0, 200)); };
        place.frame = QMargins(bound(qint64(saneClient.left()) - saneFrame.left()),
                               bound(qint64(saneClient.top()) - saneFrame.top()),
                               bound(qint64(saneFrame.right()) - saneClient.right()),
                               bound(qint64(saneFrame.bottom()) - saneClient.bottom()));
    }
    return place;
}

// The screen that holds most of r, or the primary one when none does.
QScreen* ScreenFor(const QRect& r) {
    QScreen* best = QGuiApplication::primaryScreen();
    qint64 most = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->availableGeometry().intersected(r);
        const qint64 area = qint64(common.width()) * common.height();
        if (!common.isEmpty() && area > most) {
            most = area;
            best = screen;
        }
    }
    return best;
}

QMargins FrameAround(const QWidget& window) {
    const QRect outer = window.frameGeometry(), inner = window.geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

QMargins Larger(const QMargins& a, const QMargins& b) {
    return QMargins(std::max(a.left(), b.left()), std::max(a.top(), b.top()),
                    std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom()));
}

// The frame the window will have: its own once shown; before that the
// largest of the one stored and those of the windows on screen, which the
// same desktop draws.
QMargins FrameOf(const QWidget& window, const QMargins& stored) {
    if (window.isVisible())
        return FrameAround(window);
    QMargins frame = stored;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != &window && other->isVisible() && other->isWindow())
            frame = Larger(frame, FrameAround(*other));
    const auto bound = [](int v) { return std::clamp(v, 0, 200); };
    return QMargins(bound(frame.left()), bound(frame.top()), bound(frame.right()),
                    bound(frame.bottom()));
}

// client moved and shrunk so that it and its frame lie in the free area of a
// screen, no smaller than the window's least size where the screen has room.
QRect OnScreen(const QWidget& window, QRect client, const QMargins& frame) {
    const QScreen* screen = ScreenFor(client.marginsAdded(frame));
    if (screen == nullptr)
        return client;
    const QRect free = screen->availableGeometry().marginsRemoved(frame);
    if (free.isEmpty())
        return client;
    const QSize least =
        window.minimumSizeHint().expandedTo(window.minimumSize()).boundedTo(free.size());
    client.setSize(client.size().boundedTo(free.size()).expandedTo(least));
    client.moveLeft(std::clamp(client.left(), free.left(), free.right() - client.width() + 1));
    client.moveTop(std::clamp(client.top(), free.top(), free.bottom() - client.height() + 1));
    return client;
}

// The screen of the owner, or of the window the user works in.
QScreen* OwnerScreen(const QWidget& window, const QWidget* owner) {
    if (owner == nullptr || !owner->isVisible())
        owner = QApplication::activeWindow();
    if (owner == &window || owner == nullptr || !owner->isVisible())
        return QGuiApplication::primaryScreen();
    return ScreenFor(owner->frameGeometry());
}

} // namespace

void PlaceNewWindow(QWidget& window, const QWidget* owner, QSize size) {
    if (size.isEmpty())
        size = window.size();
    const QScreen* screen = OwnerScreen(window, owner);
    const QRect free = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size);
    // Most of the screen at most, in its middle; OnScreen keeps it on that
    // screen and no smaller than the window can be.
    QRect client(QPoint(0, 0), size.boundedTo(free.size() * 9 / 10).expandedTo({1, 1}));
    client.moveCenter(free.center());
    window.setGeometry(OnScreen(window, client, FrameOf(window, {})));
}

void RestoreWindowGeometry(QWidget& window, const QString& key, QSize fallback) {
    const std::optional<StoredPlace> place = ReadPlace(QSettings().value(key));
    if (!place) {
        PlaceNewWindow(window, nullptr, fallback);
        return;
    }
    window.setGeometry(OnScreen(window, place->client, FrameOf(window, place->frame)));
    if (place->fullScreen)
        window.setWindowState(window.windowState() | Qt::WindowFullScreen);
    else if (place->maximized)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void SaveWindowGeometry(const QWidget& window, const QString& key) {
    QSettings().setValue(key, window.saveGeometry());
}

} // namespace potmax
