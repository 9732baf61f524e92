#pragma once

namespace potmax::exercises {

// A series of five exercises and its score: an exercise scores a point when
// its first check finds every answer right; showing the solution first
// scores none. Later checks of the same exercise change nothing.
class ScoreSeries {
public:
    static constexpr int kLength = 5;

    // A new exercise is on screen; after a finished series it opens the next.
    void StartExercise() {
        if (Complete()) {
            done_ = 0;
            points_ = 0;
        }
        counted_ = false;
    }
    void Checked(bool allRight) {
        if (counted_ || Complete())
            return;
        counted_ = true;
        ++done_;
        if (allRight)
            ++points_;
    }
    void SolutionShown() {
        if (counted_ || Complete())
            return;
        counted_ = true;
        ++done_;
    }

    int Done() const { return done_; }
    int Points() const { return points_; }
    bool Complete() const { return done_ == kLength; }
    bool CurrentCounted() const { return counted_; }

private:
    int done_ = 0;
    int points_ = 0;
    bool counted_ = false;
};

} // namespace potmax::exercises
