#pragma once

#include <QPointer>

#include "ui/thevenin/TheveninWindow.h"

namespace potmax {

// Owns the single "Equivalente di Thevenin" window: created on first use,
// destroyed when it is closed, created afresh on the next use.
class TheveninOwner {
public:
    explicit TheveninOwner(TheveninWindow::UseGenerator use);
    ~TheveninOwner();
    TheveninOwner(const TheveninOwner&) = delete;
    TheveninOwner& operator=(const TheveninOwner&) = delete;

    TheveninWindow& Open();
    void Close();
    TheveninWindow* Window() const;

private:
    TheveninWindow::UseGenerator use_;
    QPointer<TheveninWindow> window_;
};

} // namespace potmax
