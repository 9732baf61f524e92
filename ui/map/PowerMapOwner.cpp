/*
 * Keeps at most one power-map window: the QPointer turns null when the window is deleted, and that
 * is what makes Open build a new one.
 */
#include "ui/map/PowerMapOwner.h"

#include "ui/common/SingleWindow.h"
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
    BringToFront(*window_);
    return *window_;
}

void PowerMapOwner::Close() { CloseAndDelete(window_.data()); }

} // namespace potmax
