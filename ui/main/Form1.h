#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "commands/CircuitDocument.h"
#include "commands/EntryTexts.h"
#include "commands/GridCommand.h"
#include "core/CircuitState.h"
#include "core/ComputeStatus.h"
#include "input/EntryMessages.h"
#include "ui/common/Session.h"
#include "ui/exercises/ExercisesOwner.h"
#include "ui/main/FailureMessage.h"
#include "ui/main/MainMenu.h"
#include "ui/map/PowerMapOwner.h"
#include "ui/phasors/PhasorWindowOwner.h"
#include "ui/plane/PlaneWindow.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace potmax {

class CircuitPicture;
class GridJob;
class ResultBox;

// The main window: the circuit picture, the seven entries, the three
// commands and their result boxes.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(CircuitState& state, QWidget* parent = nullptr);
    ~Form1() override;

    // Shared with the windows that follow the entries and the last grid.
    Session& SharedSession() { return session_; }

    // The fill the grid commands use; a test slows it down.
    void SetGridFill(GridFill fill);

    // Puts the seven texts into the entries, E to k, and runs nothing. The
    // title and note of a circuit opened before are let go.
    void SetEntryTexts(const EntryTexts& texts);

    // Puts the circuit of the file into the entries and runs nothing; a file
    // that cannot be used changes nothing and tells why.
    void OpenCircuitFile(const QString& path);

    // "Esercizi…" of the menu: the one exercises window, whose "Apri nella
    // mappa" puts its circuit into the entries and opens the map.
    void OpenExercises();

protected:
    // The program ends with its main window, the plane window included.
    void closeEvent(QCloseEvent* event) override;

private:
    void Command1Click();
    void Command2Click();
    void Command3Click();
    void MapButtonClick();

    // "Copia risultati": every result box with its name and unit.
    void CopyResults();
    void ShowAboutBox();
    void OpenCircuitClick();
    void SaveCircuitClick();
    void AddExamples();
    void PutCircuit(const CircuitDocument& circuit);

    EntryTexts Texts() const;
    // The front part, then the grid and its maximum (and for GridGoal::Optimum
    // the optimum load) off the event thread; false when the command has to end.
    bool RunGridSearch(std::string_view kMessage, GridGoal goal);
    // Tells the user when a computation gave no result.
    bool Succeeded(Computation computation, ComputeStatus status);

    QLabel* AddLabel(const char* name, const char* caption, QRect place, Qt::Alignment align);
    QLineEdit* AddEntry(const char* name, const char* quantity, const char* meaning,
                        const char* value, QRect place);
    QPushButton* AddButton(const char* name, const char* caption, QRect place);
    ResultBox* AddResult(const char* name, const char* quantity, const char* unit,
                         const QColor& background, QRect place);

    CircuitState& state_;
    Session session_;
    CircuitPicture* picture1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QLineEdit* text5_ = nullptr;
    QLineEdit* text6_ = nullptr;
    QLineEdit* text7_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
    QPushButton* mapButton_ = nullptr;
    ResultBox* label12_ = nullptr;
    ResultBox* label7_ = nullptr;
    ResultBox* label8_ = nullptr;
    ResultBox* label9_ = nullptr;
    MainMenu menu_;
    // Of the circuit last opened, written again by "Salva circuito…".
    std::string circuitTitle_;
    std::string circuitNote_;
    PlaneWindow plane_;
    GridJob* job_ = nullptr;
    PowerMapOwner map_{session_};
    ExercisesOwner exercises_{[this](const EntryTexts& texts) {
        SetEntryTexts(texts);
        map_.Open();
    }};
    PhasorWindowOwner phasors_{session_};
};

} // namespace potmax
