#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

#include "commands/EntryTexts.h"
#include "commands/ExerciseCheck.h"
#include "core/exercises/Exercise.h"
#include "core/exercises/ScoreSeries.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace potmax {

class AnswerRows;
class ExerciseFigureView;
class FrequencyDigits;

// "Esercizi": an exercise of the chosen kind by its number, in ohm or in
// components at the frequency, the student's answers checked (a known wrong
// method named), the solution's steps in the chosen digits, a series of five
// with its score saved as CSV, the series for Moodle, and the sheets and
// class tests for a class.
class ExercisesWindow : public QWidget {
    Q_OBJECT
public:
    // openInMap gets the exercise's circuit for the main window's entries.
    explicit ExercisesWindow(std::function<void(const EntryTexts&)> openInMap,
                             QWidget* parent = nullptr);
    ~ExercisesWindow() override;

    const exercises::Exercise& Current() const { return exercise_; }
    const exercises::ScoreSeries& Series() const { return series_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The window's parts, top to bottom, made without a parent: the layout
    // set last gives each its place and the keyboard its order.
    QHBoxLayout* AddChooser();          // the kind, the number and the sheets
    QHBoxLayout* AddForm();             // components or ohm, the frequency and the digits
    void AddQuestion();                 // the number's message, the statement, the figure
    QHBoxLayout* AddCommands();         // "Verifica", "Soluzione", "Apri nella mappa"
    QHBoxLayout* AddSolutionAndScore(); // the steps; the score and its files
    void LayOut(QHBoxLayout* chooser, QHBoxLayout* form, QHBoxLayout* commands, QHBoxLayout* score);

    // The kind choice's item data of "trova prima l'equivalente".
    static constexpr int kNetworkData = -2;
    exercises::KindChoice ChosenKind() const;
    exercises::ExerciseForm ChosenForm() const;
    void Show(exercises::KindChoice kind, std::uint32_t number);
    void NewExercise();
    void NumberEntered();
    void KindChosen();
    void Check();
    void ShowSolution();
    // A check that counted, or the solution: the map opens, the score moves.
    void Answered();
    void OpenInMap();
    void PrintSheets();
    void UpdateScore();
    // The form or the frequency changed: the same number in the new form.
    void FormChanged();
    void FrequencyChanged();
    // The digits changed: the verdicts and the solution shown again in them.
    void DigitsChanged();
    void SaveResults();
    void ExportForMoodle();
    void Tell(const QString& text);

    std::function<void(const EntryTexts&)> openInMap_;
    exercises::Exercise exercise_;
    exercises::ScoreSeries series_;
    bool answered_ = false;
    std::optional<ExerciseCheck> lastCheck_; // the verdicts on screen

    QComboBox* kind_ = nullptr;
    QCheckBox* components_ = nullptr;
    FrequencyDigits* frequency_ = nullptr;
    QLineEdit* number_ = nullptr;
    QLabel* numberMessage_ = nullptr;
    QLabel* statement_ = nullptr;
    ExerciseFigureView* figure_ = nullptr;
    AnswerRows* answers_ = nullptr;
    QPushButton* check_ = nullptr;
    QPushButton* solution_ = nullptr;
    QPushButton* map_ = nullptr;
    QPlainTextEdit* steps_ = nullptr;
    QLabel* score_ = nullptr;
    QPushButton* saveResults_ = nullptr;
    QLabel* status_ = nullptr;
};

} // namespace potmax
