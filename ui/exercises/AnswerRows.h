#pragma once

#include <QGroupBox>
#include <string>
#include <vector>

#include "commands/ExerciseCheck.h"
#include "core/exercises/Exercise.h"

class QLabel;
class QLineEdit;

namespace potmax {

// "Risposte": a row an answer of the exercise, with the quantity's name, the
// entry, the unit and, after "Verifica", the verdict beside it. Rows the
// exercise does not use are hidden.
class AnswerRows : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int kMaxAnswers = 3;

    AnswerRows();

    // The rows of the exercise's answers, with empty entries and no verdicts.
    void Ask(const exercises::Exercise& exercise);
    // What every entry holds, used or not, in UTF-8.
    std::vector<std::string> Typed() const;
    // The verdicts of a check of the exercise asked, the right values in the
    // digits given; a wrong number a known method gives names the mistake.
    void ShowMarks(const ExerciseCheck& check, const exercises::Exercise& exercise, int digits);
    // Into the first answer's entry, when the exercise asks for one.
    void FocusFirst();

signals:
    // Return in one of the entries.
    void Submitted();

private:
    struct Row {
        QLabel* name = nullptr;
        QLineEdit* entry = nullptr;
        QLabel* unit = nullptr;
        QLabel* mark = nullptr;
    };
    Row rows_[kMaxAnswers];
    int asked_ = 0;
};

} // namespace potmax
