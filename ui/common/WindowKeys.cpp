#include "ui/common/WindowKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace potmax {

namespace {

// Watches the whole application, since the control that has the focus may be
// made after the window (a new answer row): Qt asks that control whether it
// overrides a key before it looks for a command bound to it.
class KeyKeeper : public QObject {
public:
    KeyKeeper(QWidget& window, QList<QKeySequence> keys) :
        QObject(&window), window_(window), keys_(std::move(keys)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
            return false;
        if (static_cast<QWidget*>(watched)->window() != &window_)
            return false;
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        // Left unaccepted, the override goes no further and the command runs.
        return keys_.contains(pressed);
    }

private:
    QWidget& window_;
    QList<QKeySequence> keys_;
};

} // namespace

void KeepWindowKeys(QWidget& window, const QList<QKeySequence>& keys) {
    new KeyKeeper(window, keys);
}

} // namespace potmax
