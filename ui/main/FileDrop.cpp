/*
 * Lets a window open a file dropped on it. One filter, owned by the window, watches the window and
 * its line edits: it accepts a drag that carries exactly one local file and, on the drop, passes
 * the path to the callback. Other events go on to the watched widget.
 */
#include "ui/main/FileDrop.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QObject>
#include <QUrl>
#include <QWidget>

namespace potmax {

namespace {

// The one local file of a drop, or empty.
QString DroppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    return urls.size() == 1 && urls.first().isLocalFile() ? urls.first().toLocalFile() : QString();
}

class DropFilter : public QObject {
public:
    DropFilter(QWidget& window, std::function<void(const QString&)> open) :
        QObject(&window), open_(std::move(open)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove: {
                // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
                auto* drag = static_cast<QDragMoveEvent*>(event);
                if (DroppedFile(drag->mimeData()).isEmpty())
                    return false;
                drag->acceptProposedAction();
                return true;
            }
            case QEvent::Drop: {
                auto* drop = static_cast<QDropEvent*>(event);
                const QString path = DroppedFile(drop->mimeData());
                if (path.isEmpty())
                    return false;
                drop->acceptProposedAction();
                open_(path);
                // True stops the event here, before a line edit can insert the path as text.
                return true;
            }
            default:
                return QObject::eventFilter(watched, event);
        }
    }

private:
    std::function<void(const QString&)> open_;
};

} // namespace

void AcceptFileDrops(QWidget& window, std::function<void(const QString& path)> open) {
    auto* filter = new DropFilter(window, std::move(open));
    window.setAcceptDrops(true);
    window.installEventFilter(filter);
    // Line edits handle drops themselves, so each needs the filter too. Only those that exist now
    // are found: call this after creating the entries.
    for (QLineEdit* entry : window.findChildren<QLineEdit*>())
        entry->installEventFilter(filter);
}

} // namespace potmax
