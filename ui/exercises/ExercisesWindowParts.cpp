// The parts of the exercises window, top to bottom, and their layout: kept
// apart from the slots that wire them.
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/DisplaySettings.h"
#include "ui/common/FrequencyDigits.h"
#include "ui/exercises/AnswerRows.h"
#include "ui/exercises/ExerciseFigure.h"
#include "ui/exercises/ExerciseTexts.h"
#include "ui/exercises/ExercisesWindow.h"
#include "ui/exercises/MarkColour.h"

namespace potmax {

namespace {

// The kind choice's item data: a case's stored value, or this for mixed.
constexpr int kMixedData = -1;

// The caption also gives the accessible name, with the mnemonic's "&" and the ellipsis taken out
// of a copy: "Stampa s&chede…" is read as "Stampa schede". The button has no parent yet; the
// layout it ends up in gives it one.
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

} // namespace

QHBoxLayout* ExercisesWindow::AddChooser() {
    kind_ = new QComboBox;
    kind_->setObjectName(QStringLiteral("ExerciseKind"));
    kind_->setAccessibleName(tr("Tipo di esercizio"));
    // Each item carries its case's stored value as data, so a choice can be told without its place
    // in the list or its translated name.
    for (const optimum::ConstraintCase* c : optimum::Cases())
        kind_->addItem(ExerciseTexts::KindName(c->constraint), c->stored);
    kind_->addItem(ExerciseTexts::KindName(std::nullopt), kMixedData);
    // This entry has Constraint::None for its kind and is set apart by the form's last flag, so
    // its data is a marker of its own, -2, distinct from the -1 of the mixed entry.
    kind_->addItem(ExerciseTexts::KindName(optimum::Constraint::None, {false, 50, true}),
                   kNetworkData);
    auto* kindLabel = new QLabel(tr("&Tipo:"));
    kindLabel->setBuddy(kind_);

    number_ = new QLineEdit;
    number_->setObjectName(QStringLiteral("ExerciseNumber"));
    number_->setAccessibleName(tr("Numero dell'esercizio"));
    number_->setMaxLength(12);
    // Room for about ten digits, as many as the largest 32-bit number has (4294967295); the twelve
    // characters allowed above can scroll.
    number_->setMaximumWidth(
        number_->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    auto* numberLabel = new QLabel(tr("Esercizio &n.:"));
    numberLabel->setBuddy(number_);
    auto* go = NewButton("ShowNumber", tr("&Mostra"));
    auto* next = NewButton("NewExercise", tr("&Nuovo esercizio"));
    auto* sheets = NewButton("PrintSheets", tr("Stampa s&chede…"));

    // activated comes only from the user's own choice, also when the same kind is picked again;
    // setting the index in code doesn't start KindChosen.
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
    // Its whole caption, "(L, C)" too, for a screen reader.
    components_->setAccessibleName(QString(components_->text()).remove(QLatin1Char('&')));
    frequency_ = new FrequencyDigits(FrequencyDigits::Shape::Row);
    // Unlike activated, toggled also fires when code changes the box, so a setChecked that alters
    // it runs FormChanged as well.
    connect(components_, &QCheckBox::toggled, this, &ExercisesWindow::FormChanged);
    const DisplaySettings& settings = DisplaySettings::Shared();
    // Frequency and digits are shared settings, so a change made elsewhere reaches this window
    // too. With the window as receiver, the connections end when it is destroyed.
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
    // Hidden by an explicit call, so showing the window later doesn't bring it up; while hidden it
    // takes no room in the layout.
    numberMessage_->hide();
    SetMarkColour(*numberMessage_, false);

    statement_ = NewLabel("Statement", tr("Testo dell'esercizio"));
    statement_->setWordWrap(true);
    statement_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Shown as written: a "<" in the text isn't taken for the start of a tag.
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

// Only the score and its files go in the row returned. steps_ and status_ are left in their
// members for LayOut, which puts one above the row and the other below.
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

// Hanging the layouts and widgets on the window makes it their parent and owner, and the order of
// these calls is the Tab order. answers_ must be set before, as none of the functions above makes
// it; so must the other members placed here.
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
    // With the steps shown, spare height goes roughly ten to one to them and the stretch at the
    // end; with them hidden the stretch takes it.
    layout->addWidget(steps_, 10);
    layout->addLayout(score);
    layout->addWidget(status_);
    // The room left goes below, not between the answers.
    layout->addStretch(1);
}

} // namespace potmax
