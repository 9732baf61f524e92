/*
 * Opens the single window on demand or brings the existing one to the front; the QPointer turns
 * null when the window is deleted, so the next Open creates another.
 */
#include "ui/thevenin/TheveninOwner.h"

#include "ui/common/SingleWindow.h"

namespace potmax {

TheveninOwner::TheveninOwner(TheveninWindow::UseGenerator use) : use_(std::move(use)) {}

TheveninOwner::~TheveninOwner() { Close(); }

TheveninWindow& TheveninOwner::Open() {
    if (!window_) {
        window_ = new TheveninWindow(use_);
        window_->show();
        return *window_;
    }
    BringToFront(*window_);
    return *window_;
}

void TheveninOwner::Close() { CloseAndDelete(window_.data()); }

TheveninWindow* TheveninOwner::Window() const { return window_.data(); }

} // namespace potmax
