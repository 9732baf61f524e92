#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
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

// The same with the form: an exercise in components, at each frequency, is
// another exercise than the one of its number in ohm, and so is a network.
inline std::uint64_t SeriesKey(KindChoice kind, std::uint32_t number, const ExerciseForm& form) {
    // A network to reduce first is another exercise than the free one.
    if (form.network)
        return SeriesKey(kind, number) | std::uint64_t{1} << 39;
    if (!form.components)
        return SeriesKey(kind, number);
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(form.frequency);
    const std::uint64_t frequencyKey = (bits ^ (bits >> 29)) * 0x9e3779b97f4a7c15ULL >> 41;
    return SeriesKey(kind, number) | std::uint64_t{1} << 40 | frequencyKey << 41;
}

// One answer as its first counted check found it.
struct ScoredAnswer {
    ExpectedAnswer expected;
    std::optional<double> given; // none where the solution came first
    bool right = false;
    std::optional<WrongMethod> mistake; // the known wrong method it matches
};

// One exercise of a series as it was counted.
struct ScoredExercise {
    KindChoice chosen;
    Constraint kind = Constraint::None;
    std::uint32_t number = 0;
    ExerciseForm form;
    bool solutionFirst = false; // counted by its solution: nothing given, no point
    bool point = false;
    std::vector<ScoredAnswer> answers;
};

// A series of five exercises and its score: an exercise scores a point when
// its first check finds every answer right; showing the solution first
// scores none. Later checks of the same exercise change nothing, also when it
// comes back within the series (by its number typed again). The exercises
// counted are kept, with their answers, until the next series starts.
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
            entries_.clear();
        }
        key_ = key;
    }
    void Checked(bool allRight) {
        if (Count() && allRight)
            ++points_;
    }
    void SolutionShown() { Count(); }

    // The same, keeping what was counted: x is the exercise on screen.
    void Checked(const Exercise& x, std::vector<ScoredAnswer> answers) {
        const bool allRight = std::all_of(answers.begin(), answers.end(),
                                          [](const ScoredAnswer& a) { return a.right; });
        if (!Count())
            return;
        if (allRight)
            ++points_;
        entries_.push_back(
            {x.chosen, x.kind, x.number, x.form, false, allRight, std::move(answers)});
    }
    void SolutionShown(const Exercise& x) {
        if (!Count())
            return;
        std::vector<ScoredAnswer> answers;
        for (const ExpectedAnswer& a : x.answers)
            answers.push_back({a, std::nullopt, false, std::nullopt});
        entries_.push_back({x.chosen, x.kind, x.number, x.form, true, false, std::move(answers)});
    }

    int Done() const { return done_; }
    int Points() const { return points_; }
    bool Complete() const { return done_ == kLength; }
    bool CurrentCounted() const {
        return std::find(counted_.begin(), counted_.end(), key_) != counted_.end();
    }
    // The exercises of this series counted by the calls that keep them, in order.
    const std::vector<ScoredExercise>& Entries() const { return entries_; }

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
    std::vector<ScoredExercise> entries_;
};

} // namespace potmax::exercises
