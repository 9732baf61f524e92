#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands/CircuitDocument.h"
#include "commands/EntryTexts.h"
#include "commands/GridCommand.h"
#include "commands/ShownResults.h"
#include "core/CircuitState.h"
#include "core/ComputeStatus.h"
#include "input/EntryMessages.h"
#include "ui/common/Session.h"
#include "ui/exercises/ExercisesOwner.h"
#include "ui/main/FailureMessage.h"
#include "ui/main/MainControls.h"
#include "ui/main/MainMenu.h"
#include "ui/map/PowerMapOwner.h"
#include "ui/phasors/PhasorWindowOwner.h"
#include "ui/plane/PlaneWindow.h"
#include "ui/thevenin/TheveninOwner.h"

class QAction;

namespace potmax {

class CircuitNotes;
class GridJob;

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
    // result boxes are emptied; the title and note of a circuit opened
    // before are let go.
    void SetEntryTexts(const EntryTexts& texts);

    // Puts the circuit of the file into the entries and runs nothing; a file
    // that cannot be used changes nothing and tells why.
    void OpenCircuitFile(const QString& path);

    // "Esercizi…" of the menu: the one exercises window, whose "Apri nella
    // mappa" puts its circuit into the entries and opens the map.
    void OpenExercises();

    // "Equivalente di Thevenin…" of the menu: the one Thevenin window, whose
    // "Usa questo generatore" puts E, Re and Xe into the entries.
    void OpenThevenin();

    // Puts the generator's three texts into E, Re and Xe and runs nothing.
    void SetGeneratorTexts(const GeneratorTexts& texts);
    // The same for the load's RL and XL (a load dragged on the map).
    void SetLoadTexts(const LoadTexts& texts);

protected:
    // The program ends with its main window, the plane window included.
    void closeEvent(QCloseEvent* event) override;

private:
    void AddCopyResults();
    // The menu button, the help button after it, and what their items do.
    void AddMenu();

    void Command1Click();
    void Command2Click();
    void Command3Click();
    void MapButtonClick();

    // "Copia risultati": every result box with its name and unit.
    void CopyResults();
    void ShowAboutBox();
    void ShowHelpPage();
    void OpenPhasors();
    void OpenCircuitClick();
    void SaveCircuitClick();
    // An item of "Esempi", whose data is its place in examples_.
    void ExampleChosen(QAction* item);
    void PutCircuit(const CircuitDocument& circuit);

    QString EntryText(std::size_t entry) const;
    EntryTexts Texts() const;
    // The front part, then the grid and its maximum (and for GridGoal::Optimum
    // the optimum load) off the event thread; the circuit it read, or empty
    // when the command has to end.
    std::optional<Circuit> RunGridSearch(std::string_view kMessage, GridGoal goal);
    // The note beside the results, after an entry or a result changed.
    void CheckResultsCircuit();
    // Tells the user when a computation gave no result.
    bool Succeeded(Computation computation, ComputeStatus status);

    CircuitState& state_;
    Session session_;
    MainControls controls_;
    MainMenu menu_;
    std::vector<CircuitDocument> examples_;
    // Of the circuit last opened, written again by "Salva circuito…".
    std::string circuitTitle_;
    std::string circuitNote_;
    ShownResults shown_;
    std::unique_ptr<CircuitNotes> notes_;
    PlaneWindow plane_;
    GridJob* job_ = nullptr;
    PowerMapOwner map_{session_};
    ExercisesOwner exercises_{[this](const EntryTexts& texts) {
        SetEntryTexts(texts);
        map_.Open();
    }};
    PhasorWindowOwner phasors_{session_};
    TheveninOwner thevenin_{[this](const GeneratorTexts& texts) { SetGeneratorTexts(texts); }};
};

} // namespace potmax
