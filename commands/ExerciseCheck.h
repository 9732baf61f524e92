#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/exercises/AnswerCheck.h"
#include "core/exercises/Exercise.h"
#include "core/exercises/ScoreSeries.h"
#include "input/AnswerReading.h"

namespace potmax {

// The verdict on one typed answer.
enum class AnswerMark { Right, Wrong, Empty, NotANumber, OutOfRange };

struct ExerciseCheck {
    std::vector<AnswerMark> marks; // one an expected answer, in order
    // One an expected answer: for a wrong number, the known wrong method it
    // matches within the tolerance, if one does.
    std::vector<std::optional<exercises::WrongAnswer>> mistakes;
    // The answers as the series keeps them, when every one is a number.
    std::vector<exercises::ScoredAnswer> scored;
    bool allRead = false; // every answer is a number: the check counts
    bool allRight = false;
};

// typed[i] answers exercise.answers[i] (UTF-8); missing texts count as empty.
ExerciseCheck CheckAnswers(const exercises::Exercise& exercise,
                           const std::vector<std::string>& typed,
                           double tolerance = exercises::kCheckTolerance);

} // namespace potmax
