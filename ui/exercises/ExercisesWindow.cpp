/*
 * Runs the exercise window: it draws an exercise from a kind, a form and a number, marks the typed
 * answers, shows the solution and keeps the score of the series. Show is the one way an exercise
 * reaches the screen, so it also clears what belonged to the last one. Check and ShowSolution both
 * end in Answered, which unlocks the map. Changes of display settings either go through Show again
 * or only rewrite the texts in place.
 */
#include "ui/exercises/ExercisesWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QShortcut>
#include <QVBoxLayout>

#include "commands/ExerciseCheck.h"
#include "commands/ExerciseEntries.h"
#include "input/AnswerReading.h"
#include "ui/common/AppIcon.h"
#include "ui/common/DisplaySettings.h"
#include "ui/common/FrequencyDigits.h"
#include "ui/common/WindowGeometry.h"
#include "ui/exercises/AnswerRows.h"
#include "ui/exercises/ExerciseFigure.h"
#include "ui/exercises/ExerciseTexts.h"
#include "ui/exercises/ExercisesWindowTexts.h"
#include "ui/exercises/MarkColour.h"
#include "ui/exercises/SeriesFiles.h"
#include "ui/exercises/SheetsDialog.h"
#include "ui/help/HelpShortcut.h"

namespace potmax {

namespace {

const QString kSettingsKey = QStringLiteral("Esercizi/geometria");

// The upper bound of bounded() is exclusive, so the + 1 lets the last number be drawn; the range
// is 1 to kLastExerciseNumber.
std::uint32_t RandomExerciseNumber() {
    return static_cast<std::uint32_t>(
        QRandomGenerator::global()->bounded(1u, exercises::kLastExerciseNumber + 1));
}

} // namespace

ExercisesWindow::ExercisesWindow(std::function<void(const EntryTexts&)> openInMap,
                                 QWidget* parent) :
    QWidget(parent, Qt::Window),
    openInMap_(std::move(openInMap)) {
    setObjectName(QStringLiteral("Exercises"));
    setWindowTitle(tr("Esercizi"));
    setAccessibleName(tr("Esercizi"));
    setWindowIcon(AppIcon());
    // The window deletes itself when closed, so whoever holds it needs a guarded pointer, such as
    // the QPointer in ExercisesOwner.
    setAttribute(Qt::WA_DeleteOnClose);

    QHBoxLayout* chooser = AddChooser();
    QHBoxLayout* form = AddForm();
    AddQuestion();
    answers_ = new AnswerRows;
    connect(answers_, &AnswerRows::Submitted, this, &ExercisesWindow::Check);
    QHBoxLayout* commands = AddCommands();
    QHBoxLayout* score = AddSolutionAndScore();
    LayOut(chooser, form, commands, score);
    RestoreWindowGeometry(*this, kSettingsKey, QSize(760, 700));

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    InstallHelpShortcut(*this, QStringLiteral("esercizi"));

    // This comes last because Show writes to the statement, figure, answer rows, steps and score,
    // which must all exist by then.
    NewExercise();
}

ExercisesWindow::~ExercisesWindow() = default;

void ExercisesWindow::closeEvent(QCloseEvent* event) {
    SaveWindowGeometry(*this, kSettingsKey);
    QWidget::closeEvent(event);
}

// The network entry is not a constraint but a special value in the same list, so it is sorted out
// before StoredConstraint sees the number. Such an exercise is drawn as the free case.
exercises::KindChoice ExercisesWindow::ChosenKind() const {
    if (kind_->currentData().toInt() == kNetworkData)
        return optimum::Constraint::None;
    return optimum::StoredConstraint(kind_->currentData().toInt());
}

exercises::ExerciseForm ExercisesWindow::ChosenForm() const {
    // A network's impedances are given in ohm.
    const bool network = kind_->currentData().toInt() == kNetworkData;
    // KindChosen disables the components box for a network but leaves its tick, so the tick must
    // be overruled here. It counts again once another kind is chosen.
    return {components_->isChecked() && !network, DisplaySettings::Shared().Frequency(), network};
}

// Puts an exercise on screen and resets all that depends on the previous one: marks, solution,
// refused-number message and access to the map.
void ExercisesWindow::Show(exercises::KindChoice kind, std::uint32_t number) {
    const exercises::ExerciseForm form = ChosenForm();
    exercise_ = exercises::DrawExercise(kind, number, form);
    answered_ = false;
    // Without this reset, a later change of digits would put the old exercise's marks on the new
    // rows.
    lastCheck_.reset();
    series_.StartExercise(exercises::SeriesKey(kind, number, form));

    numberMessage_->hide();
    number_->setText(QString::number(number));
    statement_->setText(ExerciseTexts::Statement(exercise_));
    // Its name says what it is; a screen reader reads the statement here.
    statement_->setAccessibleDescription(statement_->text());
    figure_->SetLabels(FigureLabelsOf(exercise_));
    answers_->Ask(exercise_);
    steps_->clear();
    steps_->hide();
    map_->setEnabled(false);
    UpdateScore();
    // The focus moves last, once the rows belong to the new exercise.
    answers_->FocusFirst();
}

void ExercisesWindow::NewExercise() { Show(ChosenKind(), RandomExerciseNumber()); }

void ExercisesWindow::NumberEntered() {
    const std::optional<std::uint32_t> number =
        ReadExerciseNumber(number_->text().toStdString(), exercises::kLastExerciseNumber);
    // An unreadable or out-of-range number changes nothing but the message: exercise_, its marks
    // and the score remain.
    if (!number) {
        // The exercise on screen stays; the message says what to type.
        numberMessage_->setText(NumberRefusedText(exercise_.number));
        numberMessage_->setAccessibleDescription(numberMessage_->text());
        numberMessage_->show();
        return;
    }
    Show(ChosenKind(), *number);
}

void ExercisesWindow::KindChosen() {
    const bool network = kind_->currentData().toInt() == kNetworkData;
    components_->setEnabled(!network);
    components_->setToolTip(network ? tr("Negli esercizi con la rete le impedenze sono in ohm")
                                    : QString());
    // The number comes from the exercise, not from the field, which may hold text that was refused
    // or not yet entered.
    Show(ChosenKind(), exercise_.number);
}

// Marks are shown even when some answer could not be read, but then the method stops before the
// series is told. The score is untouched, the map stays locked, and the user can correct the entry
// and check again.
void ExercisesWindow::Check() {
    const ExerciseCheck check = CheckAnswers(exercise_, answers_->Typed());
    answers_->ShowMarks(check, exercise_, DisplaySettings::Shared().Digits());
    // Kept so that DigitsChanged can show the same marks again without a new check.
    lastCheck_ = check;
    if (!check.allRead)
        return;
    series_.Checked(exercise_, check.scored);
    Answered();
}

void ExercisesWindow::ShowSolution() {
    const DisplaySettings& settings = DisplaySettings::Shared();
    steps_->setPlainText(SolutionText(exercise_, settings.Digits(), settings.Frequency()));
    steps_->setAccessibleDescription(steps_->toPlainText());
    steps_->show();
    // The series is told before Answered, whose UpdateScore reads it; in the other order the score
    // shown would lag behind.
    series_.SolutionShown(exercise_);
    Answered();
}

void ExercisesWindow::Answered() {
    answered_ = true;
    map_->setEnabled(true);
    UpdateScore();
}

// The exercise goes to the map only after a check or a shown solution. The callback is tested too,
// since calling an empty std::function throws.
void ExercisesWindow::OpenInMap() {
    if (answered_ && openInMap_)
        openInMap_(ExerciseEntryTexts(exercise_));
}

void ExercisesWindow::PrintSheets() {
    // The dialog starts from the kind, number and form of the exercise on screen; exec() blocks
    // until it closes, so it can live on the stack.
    SheetsDialog dialog(exercise_.chosen, exercise_.number, exercise_.form, this);
    dialog.exec();
}

void ExercisesWindow::UpdateScore() {
    const QString text = ScoreText(series_);
    score_->setText(text);
    score_->setAccessibleDescription(text);
    // With no entries in the series there is nothing to save, so the button stays off.
    saveResults_->setEnabled(!series_.Entries().empty());
}

// Keeps the number but draws again in the new form, which clears the typed answers and marks
// through Show.
void ExercisesWindow::FormChanged() { Show(ChosenKind(), exercise_.number); }

void ExercisesWindow::FrequencyChanged() {
    // In ohm the frequency only names components in the solution.
    if (components_->isChecked())
        FormChanged();
    else
        DigitsChanged();
}

// Rewrites only what is visible, from the stored check and the same exercise. It does not call
// Check or ShowSolution, because those would report to the series again and could alter the score.
void ExercisesWindow::DigitsChanged() {
    const DisplaySettings& settings = DisplaySettings::Shared();
    if (lastCheck_)
        answers_->ShowMarks(*lastCheck_, exercise_, settings.Digits());
    if (steps_->isVisible()) {
        steps_->setPlainText(SolutionText(exercise_, settings.Digits(), settings.Frequency()));
        steps_->setAccessibleDescription(steps_->toPlainText());
    }
}

void ExercisesWindow::SaveResults() {
    // An empty result leaves the status line as it was.
    if (const std::optional<QString> done = SaveScores(this, series_))
        Tell(*done);
}

void ExercisesWindow::ExportForMoodle() {
    if (const std::optional<QString> done =
            ExportMoodle(this, exercise_, DisplaySettings::Shared().Digits()))
        Tell(*done);
}

// The text is also set as the accessible description, so a screen reader gets the message that is
// shown.
void ExercisesWindow::Tell(const QString& text) {
    status_->setText(text);
    status_->setAccessibleDescription(text);
    status_->show();
}

} // namespace potmax
