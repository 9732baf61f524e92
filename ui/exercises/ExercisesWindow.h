#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

#include "commands/EntryTexts.h"
#include "core/exercises/Exercise.h"
#include "core/exercises/ScoreSeries.h"

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace potmax {

class AnswerRows;
class ExerciseFigureView;

// "Esercizi": an exercise of the chosen kind by its number, the student's
// answers checked, the solution's steps, a series of five with its score,
// and the sheets for a class.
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
    QHBoxLayout* AddChooser();  // the kind, the number and the sheets
    void AddQuestion();         // the number's message, the statement, the figure
    QHBoxLayout* AddCommands(); // "Verifica", "Soluzione", "Apri nella mappa"
    void AddSolutionAndScore();
    void LayOut(QHBoxLayout* chooser, QHBoxLayout* commands);

    exercises::KindChoice ChosenKind() const;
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

    std::function<void(const EntryTexts&)> openInMap_;
    exercises::Exercise exercise_;
    exercises::ScoreSeries series_;
    bool answered_ = false;

    QComboBox* kind_ = nullptr;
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
};

} // namespace potmax
