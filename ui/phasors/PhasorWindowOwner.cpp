#include "ui/phasors/PhasorWindowOwner.h"

#include "ui/phasors/PhasorWindow.h"

namespace potmax {

PhasorWindowOwner::PhasorWindowOwner(Session& session) : session_(session) {}

PhasorWindowOwner::~PhasorWindowOwner() { Close(); }

PhasorWindow& PhasorWindowOwner::Open() {
    if (!window_)
        window_ = new PhasorWindow(session_);
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
    return *window_;
}

void PhasorWindowOwner::Close() {
    if (!window_)
        return;
    window_->close();
    // The deferred delete would not run once the event loop has ended.
    delete window_.data();
}

} // namespace potmax
