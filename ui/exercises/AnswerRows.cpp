/*
 * Builds a fixed set of rows once and uses it again for each exercise: Ask labels and shows the
 * rows needed, Typed reads the entries and ShowMarks writes the verdicts beside them. Row n stands
 * for answer n throughout, so ShowMarks needs the exercise that was last given to Ask.
 */
#include "ui/exercises/AnswerRows.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <iterator>

#include "ui/exercises/ExerciseTexts.h"
#include "ui/exercises/MarkColour.h"

namespace potmax {

// The texts keep the exercises window's translation context.
AnswerRows::AnswerRows() :
    QGroupBox(QCoreApplication::translate("potmax::ExercisesWindow", "Risposte")) {
    setAccessibleName(QCoreApplication::translate("potmax::ExercisesWindow", "Risposte"));
    auto* grid = new QGridLayout(this);
    for (int n = 0; n < kMaxAnswers; ++n) {
        Row& row = rows_[n];
        row.name = new QLabel;
        row.entry = new QLineEdit;
        row.entry->setObjectName(QStringLiteral("Answer%1").arg(n + 1));
        row.name->setBuddy(row.entry);
        row.unit = new QLabel;
        row.mark = new QLabel;
        row.mark->setObjectName(QStringLiteral("Mark%1").arg(n + 1));
        row.mark->setWordWrap(true);
        grid->addWidget(row.name, n, 0);
        grid->addWidget(row.entry, n, 1);
        grid->addWidget(row.unit, n, 2);
        grid->addWidget(row.mark, n, 3);
        // Signal to signal: Return in any entry comes out as the same Submitted, which does not
        // say which row it was.
        connect(row.entry, &QLineEdit::returnPressed, this, &AnswerRows::Submitted);
    }
    grid->setColumnStretch(3, 1);
}

void AnswerRows::Ask(const exercises::Exercise& exercise) {
    asked_ = static_cast<int>(exercise.answers.size());
    for (int n = 0; n < kMaxAnswers; ++n) {
        Row& row = rows_[n];
        const bool used = n < asked_;
        row.name->setVisible(used);
        row.entry->setVisible(used);
        row.unit->setVisible(used);
        row.mark->setVisible(used);
        // Emptied even in rows about to be hidden, since Typed reads those too and would pass on
        // an answer to an earlier exercise.
        row.entry->clear();
        row.mark->clear();
        if (!used)
            continue;
        const exercises::ExpectedAnswer& a = exercise.answers[static_cast<std::size_t>(n)];
        const QString name = ExerciseTexts::QuantityName(exercise.kind, a);
        row.name->setText(name + QStringLiteral(" ="));
        row.unit->setText(ExerciseTexts::Unit(a));
        row.entry->setAccessibleName(
            QCoreApplication::translate("potmax::ExercisesWindow", "Risposta: %1 [%2]")
                .arg(name, row.unit->text()));
        row.mark->setAccessibleName(
            QCoreApplication::translate("potmax::ExercisesWindow", "Verifica di %1").arg(name));
    }
}

std::vector<std::string> AnswerRows::Typed() const {
    std::vector<std::string> typed;
    // Unused rows give empty texts, so the result has kMaxAnswers items and index n is still
    // answer n.
    for (const Row& row : rows_)
        typed.push_back(row.entry->text().toStdString());
    return typed;
}

void AnswerRows::ShowMarks(const ExerciseCheck& check, const exercises::Exercise& exercise,
                           int digits) {
    // Bounds the index by the rows there are; check.mistakes must still have an item for each mark
    // shown.
    const std::size_t shown = std::min(check.marks.size(), std::size(rows_));
    for (std::size_t n = 0; n < shown; ++n) {
        QLabel& mark = *rows_[n].mark;
        mark.setText(ExerciseTexts::Mark(check.marks[n], exercise, static_cast<int>(n),
                                         check.mistakes.at(n), digits));
        // Ask gives the label a fixed accessible name, which a screen reader gets in place of the
        // text, so the verdict goes into the description.
        mark.setAccessibleDescription(mark.text());
        SetMarkColour(mark, check.marks[n] == AnswerMark::Right);
    }
}

void AnswerRows::FocusFirst() {
    // Nothing takes the focus before the first Ask or when the exercise has no answers.
    if (asked_ > 0)
        rows_[0].entry->setFocus();
}

} // namespace potmax
