/*
 * Marks typed answers against an exercise's expected ones, position by position. Each text is read
 * once, its reading becomes a mark, and a wrong number is also looked up among the known mistakes.
 * The marks and mistakes stay parallel to the expected answers, while the scored list is kept only
 * if every answer was a number.
 */
#include "commands/ExerciseCheck.h"

#include "core/exercises/WrongAnswers.h"

namespace potmax {

namespace {

AnswerMark MarkOf(const AnswerReading& reading, double expected, double tolerance) {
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
    return exercises::AnswerRight(expected, reading.value, tolerance) ? AnswerMark::Right
                                                                      : AnswerMark::Wrong;
}

} // namespace

ExerciseCheck CheckAnswers(const exercises::Exercise& exercise,
                           const std::vector<std::string>& typed, double tolerance) {
    ExerciseCheck check;
    // Both flags start true and can only fall, so an exercise without expected answers ends with
    // both true.
    check.allRead = true;
    check.allRight = true;
    for (std::size_t n = 0; n < exercise.answers.size(); ++n) {
        const AnswerReading reading = ReadAnswer(n < typed.size() ? typed[n] : std::string());
        const exercises::ExpectedAnswer& expected = exercise.answers[n];
        const AnswerMark mark = MarkOf(reading, expected.value, tolerance);
        std::optional<exercises::WrongAnswer> mistake;
        // Only a number that was read and found wrong is looked up; for other marks the mistake
        // stays empty, which keeps the two lists aligned.
        if (mark == AnswerMark::Wrong)
            if (const exercises::WrongAnswer* w =
                    exercises::MistakeOf(exercise, n, reading.value, tolerance))
                mistake = *w;
        check.marks.push_back(mark);
        check.mistakes.push_back(mistake);
        check.allRead = check.allRead && (mark == AnswerMark::Right || mark == AnswerMark::Wrong);
        check.allRight = check.allRight && mark == AnswerMark::Right;
        check.scored.push_back({expected, reading.value, mark == AnswerMark::Right,
                                mistake ? std::optional(mistake->method) : std::nullopt});
    }
    // Entries were also added for unreadable answers, so one of those discards the whole list.
    if (!check.allRead)
        check.scored.clear();
    return check;
}

} // namespace potmax
