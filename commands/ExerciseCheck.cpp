/*
 * Marks typed answers against an exercise. Each text is read first; a failed reading passes its
 * status on as the mark, and only a number is compared with the expected value.
 */
#include "commands/ExerciseCheck.h"

#include "core/exercises/AnswerCheck.h"

namespace potmax {

namespace {

AnswerMark MarkOf(const AnswerReading& reading, double expected) {
    switch (reading.status) {
        case AnswerReading::Status::Empty:
            return AnswerMark::Empty;
        case AnswerReading::Status::NotANumber:
            return AnswerMark::NotANumber;
        case AnswerReading::Status::OutOfRange:
            return AnswerMark::OutOfRange;
        case AnswerReading::Status::Number:
            break;
    }
    return exercises::AnswerRight(expected, reading.value) ? AnswerMark::Right : AnswerMark::Wrong;
}

} // namespace

ExerciseCheck CheckAnswers(const exercises::Exercise& exercise,
                           const std::vector<std::string>& typed) {
    ExerciseCheck check;
    // Both flags start true and can only be cleared, so an exercise without answers ends with both
    // true.
    check.allRead = true;
    check.allRight = true;
    for (std::size_t n = 0; n < exercise.answers.size(); ++n) {
        const AnswerReading reading = ReadAnswer(n < typed.size() ? typed[n] : std::string());
        const AnswerMark mark = MarkOf(reading, exercise.answers[n].value);
        check.marks.push_back(mark);
        // A wrong number still counts as read: Right then Wrong gives allRead true, allRight
        // false.
        check.allRead = check.allRead && (mark == AnswerMark::Right || mark == AnswerMark::Wrong);
        check.allRight = check.allRight && mark == AnswerMark::Right;
    }
    return check;
}

} // namespace potmax
