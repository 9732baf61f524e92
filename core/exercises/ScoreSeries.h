#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/exercises/Exercise.h"

namespace potmax::exercises {

// The key of exercise `number` of a choice, for ScoreSeries::StartExercise:
// the same exercise number asked of another kind, or of mixed, is another
// exercise. Mixed stands after every case, however many there are.
constexpr std::uint64_t SeriesKey(KindChoice kind, std::uint32_t number) {
    const std::uint64_t kindKey = kind ? static_cast<std::uint64_t>(*kind) : 0xff;
    return kindKey << 32 | number;
}

// A series of five exercises and its score: an exercise scores a point when
// its first check finds every answer right; showing the solution first
// scores none. Later checks of the same exercise change nothing, also when it
// comes back within the series (by its number typed again).
class ScoreSeries {
public:
    static constexpr int kLength = 5;

    // The exercise `key` (its kind and number) is on screen; after a finished
    // series it opens the next.
    void StartExercise(std::uint64_t key) {
        if (Complete()) {
            done_ = 0;
            points_ = 0;
            counted_.clear();
        }
        key_ = key;
    }
    void Checked(bool allRight) {
        if (Count() && allRight)
            ++points_;
    }
    void SolutionShown() { Count(); }

    int Done() const { return done_; }
    int Points() const { return points_; }
    bool Complete() const { return done_ == kLength; }
    bool CurrentCounted() const {
        return std::find(counted_.begin(), counted_.end(), key_) != counted_.end();
    }

private:
    // True when the exercise on screen is counted now, for the first time.
    bool Count() {
        if (Complete() || CurrentCounted())
            return false;
        counted_.push_back(key_);
        ++done_;
        return true;
    }

    int done_ = 0;
    int points_ = 0;
    std::uint64_t key_ = 0;
    std::vector<std::uint64_t> counted_; // the exercises of this series counted so far
};

} // namespace potmax::exercises
