#pragma once

#include <string>
#include <vector>

#include "core/exercises/Exercise.h"
#include "input/AnswerReading.h"

namespace potmax {

// The verdict on one typed answer.
enum class AnswerMark { Right, Wrong, Empty, NotANumber, OutOfRange };

struct ExerciseCheck {
    std::vector<AnswerMark> marks; // one an expected answer, in order
    bool allRead = false;          // every answer is a number: the check counts
    bool allRight = false;
};

// typed[i] answers exercise.answers[i] (UTF-8); missing texts count as empty.
ExerciseCheck CheckAnswers(const exercises::Exercise& exercise,
                           const std::vector<std::string>& typed);

} // namespace potmax
