#include "ui/exercises/ExercisesOwner.h"

#include "ui/exercises/ExercisesWindow.h"

namespace potmax {

ExercisesOwner::ExercisesOwner(std::function<void(const EntryTexts&)> openInMap) :
    openInMap_(std::move(openInMap)) {}

ExercisesOwner::~ExercisesOwner() { Close(); }

ExercisesWindow& ExercisesOwner::Open() {
    if (!window_) {
        window_ = new ExercisesWindow(openInMap_);
        window_->show();
        return *window_;
    }
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
    return *window_;
}

void ExercisesOwner::Close() {
    if (!window_)
        return;
    window_->close();
    // The deferred delete would not run once the event loop has ended.
    delete window_.data();
}

ExercisesWindow* ExercisesOwner::Window() const { return window_.data(); }

} // namespace potmax
