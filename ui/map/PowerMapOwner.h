#pragma once

#include <QPointer>

#include "ui/common/Session.h"

namespace potmax {

class PowerMapWindow;

// Owns the single power-map window: created on first use, destroyed when it
// is closed, created afresh on the next use.
class PowerMapOwner {
public:
    explicit PowerMapOwner(Session& session);
    ~PowerMapOwner();
    PowerMapOwner(const PowerMapOwner&) = delete;
    PowerMapOwner& operator=(const PowerMapOwner&) = delete;

    // Creates the window unless it exists, shows it and brings it to the front.
    PowerMapWindow& Open();
    // Closes the window if it is open (the main window going away).
    void Close();

private:
    Session& session_;
    QPointer<PowerMapWindow> window_;
};

} // namespace potmax
