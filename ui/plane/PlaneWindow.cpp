#include "ui/plane/PlaneWindow.h"

#include <QApplication>

#include "ui/plane/Form2.h"

namespace potmax {

PlaneWindow::PlaneWindow(CircuitState& state, GeneratorEntries entries) :
    state_(state), entries_(std::move(entries)) {}

PlaneWindow::~PlaneWindow() { Close(); }

Form2* PlaneWindow::Current() const { return form_.data(); }

Form2& PlaneWindow::Open() {
    // The plane comes to the front, but the keyboard stays where the user
    // types: the plane window has nothing to type into.
    QWidget* typing = QApplication::activeWindow();
    if (!form_) {
        // A new window comes up in front where the system places it.
        form_ = new Form2(state_, entries_);
        form_->setAttribute(Qt::WA_ShowWithoutActivating);
        form_->show();
    } else {
        form_->setWindowState(form_->windowState() & ~Qt::WindowMinimized);
        form_->show();
    }
    form_->raise();
    if (typing != nullptr && typing != form_) {
        // Some window systems give a new window the keyboard whatever it asks:
        // let that happen, then give the keyboard back.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (QApplication::activeWindow() != typing)
            typing->activateWindow();
    }
    return *form_;
}

void PlaneWindow::Close() {
    if (!form_)
        return;
    form_->close();
    // The deferred delete of the close box would not run once the event loop
    // has ended.
    delete form_.data();
}

} // namespace potmax
