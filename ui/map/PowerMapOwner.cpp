#include "ui/map/PowerMapOwner.h"

#include "ui/map/PowerMapWindow.h"

namespace potmax {

PowerMapOwner::PowerMapOwner(Session& session) : session_(session) {}

PowerMapOwner::~PowerMapOwner() { Close(); }

PowerMapWindow& PowerMapOwner::Open() {
    if (!window_) {
        window_ = new PowerMapWindow(session_);
        window_->show();
        return *window_;
    }
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
    return *window_;
}

void PowerMapOwner::Close() {
    if (!window_)
        return;
    window_->close();
    // The deferred delete would not run once the event loop has ended.
    delete window_.data();
}

} // namespace potmax
