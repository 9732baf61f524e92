#pragma once

#include <QPointer>

#include "ui/common/Session.h"

namespace potmax {

class PhasorWindow;

// Owns the single phasor window: created on first use, destroyed when it is
// closed, created afresh on the next use.
class PhasorWindowOwner {
public:
    explicit PhasorWindowOwner(Session& session);
    ~PhasorWindowOwner();
    PhasorWindowOwner(const PhasorWindowOwner&) = delete;
    PhasorWindowOwner& operator=(const PhasorWindowOwner&) = delete;

    // Creates the window unless it exists, shows it and brings it to the front.
    PhasorWindow& Open();
    // Closes the window if it is open (the main window going away).
    void Close();

private:
    Session& session_;
    QPointer<PhasorWindow> window_;
};

} // namespace potmax
