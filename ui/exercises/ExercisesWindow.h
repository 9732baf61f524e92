#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "commands/EntryTexts.h"
#include "core/exercises/Exercise.h"
#include "core/exercises/ScoreSeries.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace potmax {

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

    // The answer fields, at most three.
    static constexpr int kMaxAnswers = 3;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    exercises::KindChoice ChosenKind() const;
    void Show(exercises::KindChoice kind, std::uint32_t number);
    void NewExercise();
    void NumberEntered();
    void KindChosen();
    void Check();
    void ShowSolution();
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
    struct AnswerRow {
        QLabel* name = nullptr;
        QLineEdit* entry = nullptr;
        QLabel* unit = nullptr;
        QLabel* mark = nullptr;
    };
    AnswerRow rows_[kMaxAnswers];
    QPushButton* check_ = nullptr;
    QPushButton* solution_ = nullptr;
    QPushButton* map_ = nullptr;
    QPlainTextEdit* steps_ = nullptr;
    QLabel* score_ = nullptr;
};

} // namespace potmax
