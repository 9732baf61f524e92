/*
 * Keeps at most one phasor window: Open makes one when the guarded pointer is null, and the
 * pointer clears itself when the window is destroyed.
 */
#include "ui/phasors/PhasorWindowOwner.h"

#include "ui/common/SingleWindow.h"
#include "ui/phasors/PhasorWindow.h"

namespace potmax {

PhasorWindowOwner::PhasorWindowOwner(Session& session) : session_(session) {}

PhasorWindowOwner::~PhasorWindowOwner() { Close(); }

PhasorWindow& PhasorWindowOwner::Open() {
    if (!window_)
        window_ = new PhasorWindow(session_);
    BringToFront(*window_);
    return *window_;
}

void PhasorWindowOwner::Close() { CloseAndDelete(window_.data()); }

} // namespace potmax
