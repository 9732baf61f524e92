#include "ui/main/GridJob.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace potmax {

namespace {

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

// The share of the rows done, as the dialog shows it.
int Percent(const FillControl& control, Integer N) {
    const std::int64_t side = std::int64_t{N} + 1;
    if (side <= 0)
        return 0;
    const std::int64_t done = std::min(control.rowsDone.load(), side);
    return static_cast<int>(done * 100 / side);
}

} // namespace

GridJob::GridJob(QWidget& owner) : QObject(&owner), owner_(owner) {}

void GridJob::Cancel() {
    if (control_)
        control_->cancel = true;
}

bool GridJob::eventFilter(QObject* watched, QEvent* event) {
    // The owner window and its controls take no command or entry meanwhile;
    // the progress dialog and the other windows go on as usual.
    if (!IsInput(event->type()) || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    return widget == &owner_ || owner_.isAncestorOf(widget);
}

GridOutcome GridJob::Run(const Circuit& circuit, GridGoal goal) {
    FillControl control;
    GridOutcome outcome;
    const auto work = [&] { outcome = ComputeGridCommand(circuit, goal, control, fill_); };
    std::unique_ptr<QThread> thread(QThread::create(work));

    control_ = &control;
    qApp->installEventFilter(this);
    QEventLoop loop;
    bool finished = false;
    connect(thread.get(), &QThread::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });

    bool busy = false;
    QTimer busyTimer;
    busyTimer.setSingleShot(true);
    connect(&busyTimer, &QTimer::timeout, this, [&busy] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        busy = true;
    });

    QPointer<QProgressDialog> dialog;
    QTimer progressTimer;
    QTimer pollTimer;
    progressTimer.setSingleShot(true);
    connect(&progressTimer, &QTimer::timeout, this, [&] {
        dialog = new QProgressDialog(&owner_);
        dialog->setObjectName(QStringLiteral("GridProgress"));
        dialog->setWindowTitle(owner_.windowTitle());
        dialog->setLabelText(
            tr("Calcolo della griglia delle potenze (N = %1)…").arg(circuit.grid.N));
        dialog->setCancelButtonText(tr("Annulla"));
        dialog->setRange(0, 100);
        dialog->setMinimumDuration(0);
        dialog->setAutoClose(false);
        dialog->setAutoReset(false);
        dialog->setWindowModality(Qt::WindowModal);
        connect(dialog, &QProgressDialog::canceled, this, [&control] { control.cancel = true; });
        dialog->setValue(Percent(control, circuit.grid.N));
        dialog->show();
        pollTimer.start(50);
    });
    connect(&pollTimer, &QTimer::timeout, this, [&] {
        if (dialog)
            dialog->setValue(Percent(control, circuit.grid.N));
    });

    thread->start();
    if (!thread->isRunning() && !thread->isFinished()) {
        // No thread to be had (address space or process limits): the run
        // goes on here, without a progress, rather than waiting for ever.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        work();
        QApplication::restoreOverrideCursor();
    } else {
        busyTimer.start(kBusyAfterMs);
        progressTimer.start(kProgressAfterMs);
        loop.exec();
        // The loop also ends when the program quits: stop the run then.
        if (!finished)
            control.cancel = true;
        thread->wait();
    }

    busyTimer.stop();
    progressTimer.stop();
    pollTimer.stop();
    delete dialog.data();
    if (busy)
        QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(this);
    control_ = nullptr;
    return outcome;
}

} // namespace potmax
