/*
 * Keeps at most one exercises window: Open makes it or brings it forward, and the QPointer turns
 * null once the window deletes itself on closing, so the next Open makes a new one.
 */
#include "ui/exercises/ExercisesOwner.h"

#include "ui/common/SingleWindow.h"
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
    BringToFront(*window_);
    return *window_;
}

void ExercisesOwner::Close() { CloseAndDelete(window_.data()); }

ExercisesWindow* ExercisesOwner::Window() const { return window_.data(); }

} // namespace potmax
