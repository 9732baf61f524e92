#include "ui/common/LongWork.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <exception>
#include <new>
#include <system_error>
#include <thread>

namespace potmax {

namespace {

constexpr int kLookMs = 100;
// Marks the progress dialogs, the one place that takes input meanwhile.
constexpr char kDialogMark[] = "potmaxLongWorkDialog";

bool IsInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

// Holds back the input of every window but the progress dialogs while it
// lives. Pointer moves go through: a window may still answer them.
class InputHold : public QObject {
public:
    InputHold() { qApp->installEventFilter(this); }
    ~InputHold() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (!watched->isWidgetType())
            return type == QEvent::Shortcut; // the keys of actions and shortcuts
        // A close from the window system, not one the program asks for.
        const bool windowClose = type == QEvent::Close && event->spontaneous();
        if (!windowClose && !IsInput(type))
            return false;
        if (static_cast<QWidget*>(watched)->window()->property(kDialogMark).toBool())
            return false;
        event->ignore();
        return true;
    }
};

// The busy cursor, from the first Set on until it goes.
class BusyCursor {
public:
    BusyCursor() = default;
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
    ~BusyCursor() {
        if (set_)
            QApplication::restoreOverrideCursor();
    }
    void Set() {
        if (!set_)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        set_ = true;
    }

private:
    bool set_ = false;
};

// The cursor and the progress dialog of a run, each after its delay.
class Waiting : public QObject {
public:
    Waiting(const LongWork& work, BusyCursor& busy) : work_(work), owner_(work.owner), busy_(busy) {
        QTimer::singleShot(LongWork::kBusyAfterMs, this, [this] { busy_.Set(); });
        QTimer::singleShot(work.progressAfterMs, this, &Waiting::ShowDialog);
        connect(&look_, &QTimer::timeout, this, &Waiting::Look);
    }
    ~Waiting() override { delete dialog_.data(); }

private:
    void ShowDialog() {
        busy_.Set();
        dialog_ = new QProgressDialog(owner_.data());
        dialog_->setProperty(kDialogMark, true);
        dialog_->setCancelButtonText(QCoreApplication::translate("potmax::LongWork", "Annulla"));
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        dialog_->setMinimumDuration(0);
        if (work_.setUp)
            work_.setUp(*dialog_);
        connect(dialog_, &QProgressDialog::canceled, this, [this] {
            if (work_.cancel)
                work_.cancel();
        });
        Look();
        dialog_->show();
        look_.start(kLookMs);
    }

    void Look() {
        if (dialog_ && work_.update)
            work_.update(*dialog_);
    }

    const LongWork& work_;
    QPointer<QWidget> owner_;
    BusyCursor& busy_;
    QTimer look_;
    QPointer<QProgressDialog> dialog_;
};

// A thread for body; false when none is to be had (address space or process
// limits).
bool Start(std::thread& thread, const std::function<void()>& body) {
    try {
        thread = std::thread(body);
        return true;
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
    return false;
}

} // namespace

void LongWork::Run(const std::function<void()>& work) const {
    std::exception_ptr thrown;
    std::atomic<bool> done{false};
    QEventLoop loop;
    const std::function<void()> body = [&] {
        try {
            work();
        } catch (...) {
            thrown = std::current_exception();
        }
        done = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    };
    BusyCursor busy;
    const InputHold hold;
    std::thread thread;
    if (!Start(thread, body)) {
        // Here rather than waiting for ever or ending the program; the quit
        // it posts goes with the loop.
        busy.Set();
        body();
    } else {
        const Waiting waiting(*this, busy);
        loop.exec();
        // The loop also ends when the program quits: stop the work then.
        if (!done && cancel)
            cancel();
        thread.join();
    }
    if (thrown)
        std::rethrow_exception(thrown);
}

} // namespace potmax
