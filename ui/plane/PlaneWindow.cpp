#include "ui/plane/PlaneWindow.h"

#include "ui/plane/Form2.h"

namespace potmax {

PlaneWindow::PlaneWindow(CircuitState& state, GeneratorEntries entries) :
    state_(state), entries_(std::move(entries)) {}

PlaneWindow::~PlaneWindow() { Close(); }

Form2* PlaneWindow::Current() const { return form_.data(); }

Form2& PlaneWindow::Open() {
    if (!form_) {
        // A new window comes up in front where the system places it.
        form_ = new Form2(state_, entries_);
        form_->show();
        return *form_;
    }
    form_->setWindowState(form_->windowState() & ~Qt::WindowMinimized);
    form_->show();
    form_->raise();
    form_->activateWindow();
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
