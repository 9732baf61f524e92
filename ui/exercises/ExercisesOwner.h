#pragma once

#include <QPointer>
#include <functional>

#include "commands/EntryTexts.h"

namespace potmax {

class ExercisesWindow;

// Owns the single "Esercizi" window: created on first use, destroyed when it
// is closed, created afresh on the next use.
class ExercisesOwner {
public:
    explicit ExercisesOwner(std::function<void(const EntryTexts&)> openInMap);
    ~ExercisesOwner();
    ExercisesOwner(const ExercisesOwner&) = delete;
    ExercisesOwner& operator=(const ExercisesOwner&) = delete;

    ExercisesWindow& Open();
    void Close();
    ExercisesWindow* Window() const;

private:
    std::function<void(const EntryTexts&)> openInMap_;
    QPointer<ExercisesWindow> window_;
};

} // namespace potmax
