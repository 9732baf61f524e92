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

QHBoxLayout* ExercisesWindow::AddForm() {
    components_ = new QCheckBox(tr("Reattanze come com&ponenti (L, C)"));
    components_->setObjectName(QStringLiteral("Components"));
    components_->setAccessibleName(tr("Reattanze come componenti"));
    frequency_ = new FrequencyDigits(FrequencyDigits::Shape::Row);
    connect(components_, &QCheckBox::toggled, this, &ExercisesWindow::FormChanged);
    const DisplaySettings& settings = DisplaySettings::Shared();
    connect(&settings, &DisplaySettings::FrequencyChanged, this,
            &ExercisesWindow::FrequencyChanged);
    connect(&settings, &DisplaySettings::DigitsChanged, this, &ExercisesWindow::DigitsChanged);

    auto* row = new QHBoxLayout;
    row->addWidget(components_);
    row->addSpacing(12);
    row->addWidget(frequency_, 1);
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

QHBoxLayout* ExercisesWindow::AddSolutionAndScore() {
    steps_ = new QPlainTextEdit;
    steps_->setObjectName(QStringLiteral("SolutionSteps"));
    steps_->setAccessibleName(tr("Soluzione"));
    steps_->setReadOnly(true);
    steps_->hide();

    score_ = NewLabel("Score", tr("Punteggio della serie"));
    saveResults_ = NewButton("SaveResults", tr("Salva &risultati…"));
    auto* moodle = NewButton("ExportMoodle", tr("Esporta per Moo&dle…"));
    connect(saveResults_, &QPushButton::clicked, this, &ExercisesWindow::SaveResults);
    connect(moodle, &QPushButton::clicked, this, &ExercisesWindow::ExportForMoodle);
    status_ = NewLabel("FileStatus", tr("Esito del salvataggio"));
    status_->setWordWrap(true);
    status_->hide();

    auto* row = new QHBoxLayout;
    row->addWidget(score_, 1);
    row->addWidget(saveResults_);
    row->addWidget(moodle);
    return row;
}

void ExercisesWindow::LayOut(QHBoxLayout* chooser, QHBoxLayout* form, QHBoxLayout* commands,
                             QHBoxLayout* score) {
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(chooser);
    layout->addLayout(form);
    layout->addWidget(numberMessage_);
    layout->addWidget(statement_);
    layout->addWidget(figure_);
    layout->addWidget(answers_);
    layout->addLayout(commands);
    layout->addWidget(steps_, 10);
    layout->addLayout(score);
    layout->addWidget(status_);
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

exercises::ExerciseForm ExercisesWindow::ChosenForm() const {
    return {components_->isChecked(), DisplaySettings::Shared().Frequency()};
}

void ExercisesWindow::Show(exercises::KindChoice kind, std::uint32_t number) {
    const exercises::ExerciseForm form = ChosenForm();
    exercise_ = exercises::DrawExercise(kind, number, form);
    answered_ = false;
    lastCheck_.reset();
    series_.StartExercise(exercises::SeriesKey(kind, number, form));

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
    answers_->ShowMarks(check, exercise_, DisplaySettings::Shared().Digits());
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
    series_.SolutionShown(exercise_);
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
    SheetsDialog dialog(exercise_.chosen, exercise_.number, exercise_.form, this);
    dialog.exec();
}

void ExercisesWindow::UpdateScore() {
    const QString text = ScoreText(series_);
    score_->setText(text);
    score_->setAccessibleDescription(text);
    saveResults_->setEnabled(!series_.Entries().empty());
}

void ExercisesWindow::FormChanged() { Show(ChosenKind(), exercise_.number); }

void ExercisesWindow::FrequencyChanged() {
    // In ohm the frequency only names components in the solution.
    if (components_->isChecked())
        FormChanged();
    else
        DigitsChanged();
}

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
    if (const std::optional<QString> done = SaveScores(this, series_))
        Tell(*done);
}

void ExercisesWindow::ExportForMoodle() {
    if (const std::optional<QString> done =
            ExportMoodle(this, exercise_, DisplaySettings::Shared().Digits()))
        Tell(*done);
}

void ExercisesWindow::Tell(const QString& text) {
    status_->setText(text);
    status_->setAccessibleDescription(text);
    status_->show();
}

} // namespace potmax
