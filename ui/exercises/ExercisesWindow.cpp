#include "ui/exercises/ExercisesWindow.h"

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
#include "ui/common/WindowGeometry.h"
#include "ui/exercises/AnswerRows.h"
#include "ui/exercises/ExerciseFigure.h"
#include "ui/exercises/ExerciseTexts.h"
#include "ui/exercises/ExercisesWindowTexts.h"
#include "ui/exercises/MarkColour.h"
#include "ui/exercises/SheetsDialog.h"
#include "ui/help/HelpShortcut.h"

namespace potmax {

namespace {

const QString kSettingsKey = QStringLiteral("Esercizi/geometria");

// The kind choice's item data: a case's stored value, or this for mixed.
constexpr int kMixedData = -1;

QPushButton* NewButton(const char* name, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(
        QString(caption).remove(QLatin1Char('&')).remove(QStringLiteral("…")));
    return button;
}

QLabel* NewLabel(const char* name, const QString& accessibleName) {
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setAccessibleName(accessibleName);
    return label;
}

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
    setAttribute(Qt::WA_DeleteOnClose);

    QHBoxLayout* chooser = AddChooser();
    AddQuestion();
    answers_ = new AnswerRows;
    connect(answers_, &AnswerRows::Submitted, this, &ExercisesWindow::Check);
    QHBoxLayout* commands = AddCommands();
    AddSolutionAndScore();
    LayOut(chooser, commands);
    RestoreWindowGeometry(*this, kSettingsKey, QSize(760, 700));

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    InstallHelpShortcut(*this, QStringLiteral("esercizi"));

    NewExercise();
}

ExercisesWindow::~ExercisesWindow() = default;

QHBoxLayout* ExercisesWindow::AddChooser() {
    kind_ = new QComboBox;
    kind_->setObjectName(QStringLiteral("ExerciseKind"));
    kind_->setAccessibleName(tr("Tipo di esercizio"));
    for (const optimum::ConstraintCase* c : optimum::Cases())
        kind_->addItem(ExerciseTexts::KindName(c->constraint), c->stored);
    kind_->addItem(ExerciseTexts::KindName(std::nullopt), kMixedData);
    auto* kindLabel = new QLabel(tr("&Tipo:"));
    kindLabel->setBuddy(kind_);

    number_ = new QLineEdit;
    number_->setObjectName(QStringLiteral("ExerciseNumber"));
    number_->setAccessibleName(tr("Numero dell'esercizio"));
    number_->setMaxLength(12);
    number_->setMaximumWidth(
        number_->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    auto* numberLabel = new QLabel(tr("Esercizio &n.:"));
    numberLabel->setBuddy(number_);
    auto* go = NewButton("ShowNumber", tr("&Mostra"));
    auto* next = NewButton("NewExercise", tr("&Nuovo esercizio"));
    auto* sheets = NewButton("PrintSheets", tr("Stampa s&chede…"));

    connect(kind_, &QComboBox::activated, this, &ExercisesWindow::KindChosen);
    connect(number_, &QLineEdit::returnPressed, this, &ExercisesWindow::NumberEntered);
    connect(go, &QPushButton::clicked, this, &ExercisesWindow::NumberEntered);
    connect(next, &QPushButton::clicked, this, &ExercisesWindow::NewExercise);
    connect(sheets, &QPushButton::clicked, this, &ExercisesWindow::PrintSheets);

    auto* row = new QHBoxLayout;
    row->addWidget(kindLabel);
    row->addWidget(kind_);
    row->addSpacing(12);
    row->addWidget(numberLabel);
    row->addWidget(number_);
    row->addWidget(go);
    row->addWidget(next);
    row->addStretch(1);
    row->addWidget(sheets);
    return row;
}

void ExercisesWindow::AddQuestion() {
    numberMessage_ = NewLabel("NumberMessage", tr("Messaggio sul numero"));
    numberMessage_->setWordWrap(true);
    numberMessage_->hide();
    SetMarkColour(*numberMessage_, false);

    statement_ = NewLabel("Statement", tr("Testo dell'esercizio"));
    statement_->setWordWrap(true);
    statement_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statement_->setTextFormat(Qt::PlainText);
    figure_ = new ExerciseFigureView;
}

QHBoxLayout* ExercisesWindow::AddCommands() {
    check_ = NewButton("Check", tr("&Verifica"));
    solution_ = NewButton("Solution", tr("&Soluzione"));
    map_ = NewButton("OpenInMap", tr("Apri nella &mappa"));
    connect(check_, &QPushButton::clicked, this, &ExercisesWindow::Check);
    connect(solution_, &QPushButton::clicked, this, &ExercisesWindow::ShowSolution);
    connect(map_, &QPushButton::clicked, this, &ExercisesWindow::OpenInMap);

    auto* row = new QHBoxLayout;
    row->addWidget(check_);
    row->addWidget(solution_);
    row->addWidget(map_);
    row->addStretch(1);
    return row;
}

void ExercisesWindow::AddSolutionAndScore() {
    steps_ = new QPlainTextEdit;
    steps_->setObjectName(QStringLiteral("SolutionSteps"));
    steps_->setAccessibleName(tr("Soluzione"));
    steps_->setReadOnly(true);
    steps_->hide();

    score_ = NewLabel("Score", tr("Punteggio della serie"));
}

void ExercisesWindow::LayOut(QHBoxLayout* chooser, QHBoxLayout* commands) {
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(chooser);
    layout->addWidget(numberMessage_);
    layout->addWidget(statement_);
    layout->addWidget(figure_);
    layout->addWidget(answers_);
    layout->addLayout(commands);
    layout->addWidget(steps_, 10);
    layout->addWidget(score_);
    // The room left goes below, not between the answers.
    layout->addStretch(1);
}

void ExercisesWindow::closeEvent(QCloseEvent* event) {
    SaveWindowGeometry(*this, kSettingsKey);
    QWidget::closeEvent(event);
}

exercises::KindChoice ExercisesWindow::ChosenKind() const {
    return optimum::StoredConstraint(kind_->currentData().toInt());
}

void ExercisesWindow::Show(exercises::KindChoice kind, std::uint32_t number) {
    exercise_ = exercises::DrawExercise(kind, number);
    answered_ = false;
    series_.StartExercise(exercises::SeriesKey(kind, number));

    numberMessage_->hide();
    number_->setText(QString::number(number));
    statement_->setText(ExerciseTexts::Statement(exercise_));
    figure_->SetLabels(FigureLabelsOf(exercise_));
    answers_->Ask(exercise_);
    steps_->clear();
    steps_->hide();
    map_->setEnabled(false);
    UpdateScore();
    answers_->FocusFirst();
}

void ExercisesWindow::NewExercise() { Show(ChosenKind(), RandomExerciseNumber()); }

void ExercisesWindow::NumberEntered() {
    const std::optional<std::uint32_t> number =
        ReadExerciseNumber(number_->text().toStdString(), exercises::kLastExerciseNumber);
    if (!number) {
        // The exercise on screen stays; the message says what to type.
        numberMessage_->setText(NumberRefusedText(exercise_.number));
        numberMessage_->setAccessibleDescription(numberMessage_->text());
        numberMessage_->show();
        return;
    }
    Show(ChosenKind(), *number);
}

void ExercisesWindow::KindChosen() { Show(ChosenKind(), exercise_.number); }

void ExercisesWindow::Check() {
    const ExerciseCheck check = CheckAnswers(exercise_, answers_->Typed());
    answers_->ShowMarks(check, exercise_);
    if (!check.allRead)
        return;
    series_.Checked(check.allRight);
    Answered();
}

void ExercisesWindow::ShowSolution() {
    steps_->setPlainText(SolutionText(exercise_));
    steps_->setAccessibleDescription(steps_->toPlainText());
    steps_->show();
    series_.SolutionShown();
    Answered();
}

void ExercisesWindow::Answered() {
    answered_ = true;
    map_->setEnabled(true);
    UpdateScore();
}

void ExercisesWindow::OpenInMap() {
    if (answered_ && openInMap_)
        openInMap_(ExerciseEntryTexts(exercise_));
}

void ExercisesWindow::PrintSheets() {
    SheetsDialog dialog(exercise_.chosen, exercise_.number, this);
    dialog.exec();
}

void ExercisesWindow::UpdateScore() {
    const QString text = ScoreText(series_);
    score_->setText(text);
    score_->setAccessibleDescription(text);
}

} // namespace potmax
