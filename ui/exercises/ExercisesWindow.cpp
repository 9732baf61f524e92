#include "ui/exercises/ExercisesWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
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
#include "ui/exercises/ExerciseFigure.h"
#include "ui/exercises/ExerciseTexts.h"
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

void SetMarkColour(QLabel& label, bool good) {
    QPalette palette = label.palette();
    const bool dark = palette.color(QPalette::Window).lightness() < 128;
    const QColor colour = good ? (dark ? QColor(120, 220, 120) : QColor(0, 120, 0))
                               : (dark ? QColor(255, 130, 120) : QColor(190, 0, 0));
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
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

    auto* top = new QHBoxLayout;
    top->addWidget(kindLabel);
    top->addWidget(kind_);
    top->addSpacing(12);
    top->addWidget(numberLabel);
    top->addWidget(number_);
    top->addWidget(go);
    top->addWidget(next);
    top->addStretch(1);
    top->addWidget(sheets);

    numberMessage_ = new QLabel;
    numberMessage_->setObjectName(QStringLiteral("NumberMessage"));
    numberMessage_->setAccessibleName(tr("Messaggio sul numero"));
    numberMessage_->setWordWrap(true);
    numberMessage_->hide();
    SetMarkColour(*numberMessage_, false);

    statement_ = new QLabel;
    statement_->setObjectName(QStringLiteral("Statement"));
    statement_->setAccessibleName(tr("Testo dell'esercizio"));
    statement_->setWordWrap(true);
    statement_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statement_->setTextFormat(Qt::PlainText);
    figure_ = new ExerciseFigureView;

    auto* answers = new QGroupBox(tr("Risposte"));
    answers->setAccessibleName(tr("Risposte"));
    auto* grid = new QGridLayout(answers);
    for (int n = 0; n < kMaxAnswers; ++n) {
        AnswerRow& row = rows_[n];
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
        connect(row.entry, &QLineEdit::returnPressed, this, &ExercisesWindow::Check);
    }
    grid->setColumnStretch(3, 1);

    check_ = NewButton("Check", tr("&Verifica"));
    solution_ = NewButton("Solution", tr("&Soluzione"));
    map_ = NewButton("OpenInMap", tr("Apri nella &mappa"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(check_);
    buttons->addWidget(solution_);
    buttons->addWidget(map_);
    buttons->addStretch(1);

    steps_ = new QPlainTextEdit;
    steps_->setObjectName(QStringLiteral("SolutionSteps"));
    steps_->setAccessibleName(tr("Soluzione"));
    steps_->setReadOnly(true);
    steps_->hide();

    score_ = new QLabel;
    score_->setObjectName(QStringLiteral("Score"));
    score_->setAccessibleName(tr("Punteggio della serie"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(numberMessage_);
    layout->addWidget(statement_);
    layout->addWidget(figure_);
    layout->addWidget(answers);
    layout->addLayout(buttons);
    layout->addWidget(steps_, 10);
    layout->addWidget(score_);
    // The room left goes below, not between the answers.
    layout->addStretch(1);

    RestoreWindowGeometry(*this, kSettingsKey, QSize(760, 700));

    connect(kind_, &QComboBox::activated, this, &ExercisesWindow::KindChosen);
    connect(number_, &QLineEdit::returnPressed, this, &ExercisesWindow::NumberEntered);
    connect(go, &QPushButton::clicked, this, &ExercisesWindow::NumberEntered);
    connect(next, &QPushButton::clicked, this, &ExercisesWindow::NewExercise);
    connect(check_, &QPushButton::clicked, this, &ExercisesWindow::Check);
    connect(solution_, &QPushButton::clicked, this, &ExercisesWindow::ShowSolution);
    connect(map_, &QPushButton::clicked, this, &ExercisesWindow::OpenInMap);
    connect(sheets, &QPushButton::clicked, this, &ExercisesWindow::PrintSheets);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    InstallHelpShortcut(*this, QStringLiteral("esercizi"));

    NewExercise();
}

ExercisesWindow::~ExercisesWindow() = default;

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
    // Mixed after every case, whatever their number.
    const std::uint64_t kindKey = kind ? static_cast<std::uint64_t>(*kind) : 0xff;
    series_.StartExercise(kindKey << 32 | number);

    numberMessage_->hide();
    number_->setText(QString::number(number));
    statement_->setText(ExerciseTexts::Statement(exercise_));
    figure_->SetLabels(FigureLabelsOf(exercise_));
    for (int n = 0; n < kMaxAnswers; ++n) {
        AnswerRow& row = rows_[n];
        const bool used = n < static_cast<int>(exercise_.answers.size());
        row.name->setVisible(used);
        row.entry->setVisible(used);
        row.unit->setVisible(used);
        row.mark->setVisible(used);
        row.entry->clear();
        row.mark->clear();
        if (!used)
            continue;
        const exercises::ExpectedAnswer& a = exercise_.answers[static_cast<std::size_t>(n)];
        const QString name = ExerciseTexts::QuantityName(exercise_.kind, a.quantity);
        row.name->setText(name + QStringLiteral(" ="));
        row.unit->setText(ExerciseTexts::Unit(a.quantity));
        row.entry->setAccessibleName(tr("Risposta: %1 [%2]").arg(name, row.unit->text()));
        row.mark->setAccessibleName(tr("Verifica di %1").arg(name));
    }
    steps_->clear();
    steps_->hide();
    map_->setEnabled(false);
    UpdateScore();
    if (!exercise_.answers.empty())
        rows_[0].entry->setFocus();
}

void ExercisesWindow::NewExercise() {
    const auto number = static_cast<std::uint32_t>(
        QRandomGenerator::global()->bounded(1u, exercises::kLastExerciseNumber + 1));
    Show(ChosenKind(), number);
}

void ExercisesWindow::NumberEntered() {
    const std::optional<std::uint32_t> number =
        ReadExerciseNumber(number_->text().toStdString(), exercises::kLastExerciseNumber);
    if (!number) {
        // The exercise on screen stays; the message says what to type.
        numberMessage_->setText(tr("Il numero dell'esercizio deve essere un intero da 1 a %1: "
                                   "resta l'esercizio n. %2.")
                                    .arg(exercises::kLastExerciseNumber)
                                    .arg(exercise_.number));
        numberMessage_->setAccessibleDescription(numberMessage_->text());
        numberMessage_->show();
        return;
    }
    Show(ChosenKind(), *number);
}

void ExercisesWindow::KindChosen() { Show(ChosenKind(), exercise_.number); }

void ExercisesWindow::Check() {
    std::vector<std::string> typed;
    for (const AnswerRow& row : rows_)
        typed.push_back(row.entry->text().toStdString());
    const ExerciseCheck check = CheckAnswers(exercise_, typed);
    for (std::size_t n = 0; n < check.marks.size(); ++n) {
        QLabel& mark = *rows_[n].mark;
        mark.setText(ExerciseTexts::Mark(check.marks[n], exercise_, static_cast<int>(n)));
        mark.setAccessibleDescription(mark.text());
        SetMarkColour(mark, check.marks[n] == AnswerMark::Right);
    }
    if (!check.allRead)
        return;
    series_.Checked(check.allRight);
    answered_ = true;
    map_->setEnabled(true);
    UpdateScore();
}

void ExercisesWindow::ShowSolution() {
    QStringList lines;
    int step = 1;
    for (const QString& line : ExerciseTexts::SolutionSteps(exercise_))
        lines << QStringLiteral("%1. %2").arg(step++).arg(line);
    lines << QString()
          << tr("Risultati: %1").arg(ExerciseTexts::Results(exercise_).join(QStringLiteral(", ")));
    steps_->setPlainText(lines.join(QLatin1Char('\n')));
    steps_->setAccessibleDescription(steps_->toPlainText());
    steps_->show();
    series_.SolutionShown();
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
    const int length = exercises::ScoreSeries::kLength;
    QString text;
    if (series_.Complete())
        text = tr("Serie completata: punteggio %1 su %2. «Nuovo esercizio» comincia una nuova "
                  "serie.")
                   .arg(series_.Points())
                   .arg(length);
    else
        text = tr("Serie: esercizi fatti %1 su %2, punteggio %3.")
                   .arg(series_.Done())
                   .arg(length)
                   .arg(series_.Points());
    score_->setText(text);
    score_->setAccessibleDescription(text);
}

} // namespace potmax
