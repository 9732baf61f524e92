/*
 * Builds the main window, connects its controls to slots and runs the three commands on the texts
 * of the entries. A command reads the entries afresh through Texts(), lets its front part turn
 * them into a Circuit or stop, computes, and shows a result only on success. The two grid commands
 * share RunGridSearch, which leaves the work to GridJob and adopts the outcome into state_. shown_
 * records which circuit the results came from, and an edited entry is checked against it to update
 * the note beside the boxes.
 */
#include "ui/main/Form1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <utility>

#include "commands/CommandFront.h"
#include "commands/ResultsText.h"
#include "core/GridRun.h"
#include "core/LoadPower.h"
#include "ui/common/MessageBox.h"
#include "ui/common/QtFreeText.h"
#include "ui/common/Twips.h"
#include "ui/common/WindowKeys.h"
#include "ui/export/SaveDialog.h"
#include "ui/files/CircuitExamples.h"
#include "ui/files/CircuitFile.h"
#include "ui/help/HelpShortcut.h"
#include "ui/help/HelpWindow.h"
#include "ui/main/CircuitNotes.h"
#include "ui/main/CircuitPicture.h"
#include "ui/main/FileDrop.h"
#include "ui/main/GridJob.h"
#include "ui/main/LanguageMenu.h"
#include "ui/main/ResultBox.h"

namespace potmax {

// Loops below use one index for both kEntryFields and controls_.entries, so a field added on one
// side alone must stop the build.
static_assert(std::size(kEntryFields) == MainControls::kEntries);

// The three callbacks read controls_.entries when called, and those pointers are filled only by
// AddMainControls in the body, so plane_ must not call them while it is being constructed.
Form1::Form1(CircuitState& state, QWidget* parent) :
    QWidget(parent), state_(state), session_(state),
    plane_(state,
           GeneratorEntries{[this] { return EntryText(0); }, [this] { return EntryText(1); },
                            [this] { return EntryText(2); }},
           this) {
    SetUpMainWindow(*this);
    // AddCopyResults needs the result boxes and AddMenu the last control of the keyboard order, so
    // the controls come before both.
    controls_ = AddMainControls(*this);
    AddCopyResults();
    AddMenu();
    notes_ = std::make_unique<CircuitNotes>(*this);
    controls_.picture->setFocus();

    session_.SetEntrySource([this] { return Texts(); });
    session_.SetLoadSink([this](const LoadTexts& texts) { SetLoadTexts(texts); });
    // Connected only now, because CheckResultsCircuit dereferences notes_, which has to exist
    // before the first change of text.
    for (QLineEdit* entry : controls_.entries) {
        connect(entry, &QLineEdit::textChanged, &session_, &Session::NotifyEntriesChanged);
        connect(entry, &QLineEdit::textChanged, this, &Form1::CheckResultsCircuit);
    }

    // The job takes this window as its QObject parent, which deletes it; job_ is a plain pointer
    // that owns nothing.
    job_ = new GridJob(*this);

    connect(controls_.command1, &QPushButton::clicked, this, &Form1::Command1Click);
    connect(controls_.command2, &QPushButton::clicked, this, &Form1::Command2Click);
    connect(controls_.command3, &QPushButton::clicked, this, &Form1::Command3Click);
    connect(controls_.mapButton, &QPushButton::clicked, this, &Form1::MapButtonClick);

    AcceptFileDrops(*this, [this](const QString& path) { OpenCircuitFile(path); });
    // The phasor window: Ctrl+F here, its button and Ctrl+F in the map.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this), &QShortcut::activated, this,
            &Form1::OpenPhasors);
    connect(&session_, &Session::PhasorsRequested, this, &Form1::OpenPhasors);
    // The shortcuts are read from the menu's actions, so AddMenu must have run. Ctrl+F is listed
    // by hand because it belongs to the QShortcut above.
    KeepWindowKeys(*this, {menu_.open->shortcut(), menu_.save->shortcut(),
                           menu_.exercises->shortcut(), menu_.help->shortcut(),
                           menu_.quit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F)});
}

// One action serves the window and the boxes. With ActionsContextMenu Qt builds the window's
// context menu from its own actions, so addAction is what makes the item appear there.
void Form1::AddCopyResults() {
    auto* copyResults = new QAction(tr("Copia risultati"), this);
    copyResults->setObjectName(QStringLiteral("CopyResults"));
    connect(copyResults, &QAction::triggered, this, &Form1::CopyResults);
    addAction(copyResults);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    for (ResultBox* box : controls_.Results())
        box->AddMenuAction(copyResults);
}

void Form1::AddMenu() {
    // The menu and the help come last in the keyboard order, in the free
    // corner right of Command1.
    menu_ = AddMainMenu(*this, TwipsRect(8400, 360, 420, 420));
    // The last control of the order is the entry of k, so the Tab key goes from k to the menu
    // button and then to the help button.
    setTabOrder(controls_.KeyboardOrder().back(), menu_.button);
    setTabOrder(menu_.button, AddHelpButton(*this, TwipsRect(8880, 360, 420, 420)));
    FillLanguageMenu(*menu_.language, this);

    for (const CircuitExample& example : CircuitExamples()) {
        QAction* item = menu_.examples->addAction(example.name);
        item->setStatusTip(example.description);
        item->setToolTip(example.description);
        // The size before the push is the index the circuit is about to get, 0 for the first, so
        // the two lines must keep this order.
        item->setData(static_cast<qulonglong>(examples_.size()));
        examples_.push_back(example.circuit);
    }
    connect(menu_.examples, &QMenu::triggered, this, &Form1::ExampleChosen);
    connect(menu_.open, &QAction::triggered, this, &Form1::OpenCircuitClick);
    connect(menu_.save, &QAction::triggered, this, &Form1::SaveCircuitClick);
    connect(menu_.exercises, &QAction::triggered, this, &Form1::OpenExercises);
    connect(menu_.thevenin, &QAction::triggered, this, &Form1::OpenThevenin);
    connect(menu_.help, &QAction::triggered, this, &Form1::ShowHelpPage);
    connect(menu_.about, &QAction::triggered, this, &Form1::ShowAboutBox);
    connect(menu_.quit, &QAction::triggered, this, &QWidget::close);
}

// Defined here, where CircuitNotes is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
Form1::~Form1() = default;

void Form1::SetGridFill(GridFill fill) { job_->SetFill(std::move(fill)); }

void Form1::SetEntryTexts(const EntryTexts& texts) {
    // Results of the circuit before would pass for this one's.
    for (ResultBox* box : controls_.Results())
        box->Clear();
    // Cleared before the loop, because a changed text runs CheckResultsCircuit at once, which
    // would otherwise compare half-replaced entries with the old results.
    shown_.Clear();
    for (std::size_t n = 0; n < MainControls::kEntries; ++n)
        controls_.entries[n]->setText(ExactUtf8(texts.*kEntryFields[n].text));
    circuitTitle_.clear();
    circuitNote_.clear();
    notes_->ShowCircuit(circuitTitle_, circuitNote_);
}

void Form1::SetLoadTexts(const LoadTexts& texts) {
    // Only what changed: each entry that changes tells the windows once.
    const std::pair<QLineEdit*, const std::string*> parts[] = {{controls_.entries[3], &texts.RL},
                                                               {controls_.entries[4], &texts.XL}};
    // An equal text is skipped, which also spares that entry's cursor and undo history, since
    // setText resets them. Texts are compared, not values: "50" and "50.0" differ.
    for (const auto& [entry, text] : parts)
        if (const QString t = ExactUtf8(*text); entry->text() != t)
            entry->setText(t);
}

// Unlike SetEntryTexts this keeps the result boxes, the title and the note. The changed entries
// run CheckResultsCircuit, which decides whether the results are marked as another circuit's.
void Form1::SetGeneratorTexts(const GeneratorTexts& texts) {
    const std::string* parts[] = {&texts.E, &texts.Re, &texts.Xe};
    for (std::size_t n = 0; n < std::size(parts); ++n)
        controls_.entries[n]->setText(ExactUtf8(*parts[n]));
}

// SetEntryTexts empties the title and the note, so they can be assigned only after it, and the
// notes are then shown again.
void Form1::PutCircuit(const CircuitDocument& circuit) {
    SetEntryTexts(circuit.entries);
    circuitTitle_ = circuit.title;
    circuitNote_ = circuit.note;
    notes_->ShowCircuit(circuitTitle_, circuitNote_);
}

void Form1::CheckResultsCircuit() {
    notes_->ShowResultsOfOtherCircuit(shown_.FromOtherCircuit(Texts()));
}

void Form1::OpenCircuitFile(const QString& path) {
    const CircuitOpening opening = ReadCircuitFile(path);
    if (!opening.circuit) {
        ShowMessage(this, opening.message);
        return;
    }
    PutCircuit(*opening.circuit);
}

void Form1::OpenCircuitClick() {
    if (const std::optional<QString> path =
            AskOpenFile(this, tr("Apri circuito"), {CircuitFileFilter(), tr("Tutti i file (*)")}))
        OpenCircuitFile(*path);
}

void Form1::SaveCircuitClick() {
    const QString name = ExactUtf8(SuggestedFileName(circuitTitle_, tr("circuito").toStdString()));
    const std::optional<ChosenFile> chosen =
        AskSaveFile(this, tr("Salva circuito"), name, {CircuitFileFilter()},
                    {QLatin1String(kCircuitSuffix)}, 0);
    if (!chosen)
        return;
    // Built after the dialog has closed, from the raw texts, so an entry that is not a valid
    // number is handed on as typed.
    const CircuitDocument circuit{Texts(), circuitTitle_, circuitNote_};
    if (const QString failure = WriteCircuitFile(chosen->path, circuit); !failure.isEmpty())
        ShowMessage(this, failure);
}

void Form1::ExampleChosen(QAction* item) {
    // Missing data would read as 0 and pass for the first example, so each item of this menu must
    // carry its index.
    const std::size_t example = item->data().toULongLong();
    if (example < examples_.size())
        PutCircuit(examples_[example]);
}

void Form1::OpenExercises() { exercises_.Open(); }

void Form1::OpenThevenin() { thevenin_.Open(); }

void Form1::ShowAboutBox() { ShowAbout(this); }

void Form1::ShowHelpPage() { ShowHelp(); }

void Form1::OpenPhasors() { phasors_.Open(); }

void Form1::closeEvent(QCloseEvent* event) {
    // Only sets a flag for the computation to see, and does nothing when no run is under way.
    job_->Cancel();
    plane_.Close();
    map_.Close();
    exercises_.Close();
    thevenin_.Close();
    phasors_.Close();
    QWidget::closeEvent(event);
}

// Takes the texts from the boxes and not the numbers in state_, so the copy has the digits the
// user sees.
void Form1::CopyResults() {
    std::vector<ResultLine> lines;
    for (const ResultBox* box : controls_.Results())
        lines.push_back(
            {box->Quantity().toStdString(), box->text().toStdString(), box->Unit().toStdString()});
    const std::string notComputed =
        QtFreeText("potmax::ResultsText", kNotComputedText).toStdString();
    QGuiApplication::clipboard()->setText(QString::fromStdString(ResultsText(lines, notComputed)));
}

QString Form1::EntryText(std::size_t entry) const { return controls_.entries[entry]->text(); }

EntryTexts Form1::Texts() const {
    EntryTexts texts;
    for (std::size_t n = 0; n < MainControls::kEntries; ++n)
        texts.*kEntryFields[n].text = EntryText(n).toStdString();
    return texts;
}

// True only for Ok. Any other status ends the calling command, whether or not there is a message
// for it.
bool Form1::Succeeded(Computation computation, ComputeStatus status) {
    if (status == ComputeStatus::Ok)
        return true;
    // A cancel is the user's own choice: it has no message to tell.
    if (const QString message = FailureMessage(computation, status); !message.isEmpty())
        ShowMessage(this, message);
    return false;
}

void Form1::Command1Click() {
    // During a grid search RunGridSearch is still waiting in job_->Run and will write state_
    // afterwards, so no other command may start in between.
    if (job_->Running())
        return;
    const std::optional<Circuit> circuit = LoadPowerFront(state_, Texts(), MessageSinkFor(this));
    // The power is computed only if the front part gave a circuit. On failure the box of P and
    // shown_ stay as they were.
    if (!circuit || !Succeeded(Computation::LoadPower, ComputeLoadPower(state_)))
        return;
    controls_.power->ShowGeneral(state_.P);
    shown_.LoadPowerShown(*circuit);
    CheckResultsCircuit();
}

std::optional<Circuit> Form1::RunGridSearch(std::string_view kMessage, GridGoal goal) {
    if (job_->Running())
        return std::nullopt;
    const auto circuit = GridFrontPart(state_, Texts(), kMessage, MessageSinkFor(this));
    if (!circuit)
        return std::nullopt;
    GridOutcome outcome = job_->Run(*circuit, goal);
    if (!Succeeded(Computation::Grid, outcome.status))
        return std::nullopt;
    // Reached only after Ok, so a failed or cancelled outcome is never adopted. DescribeGridRun
    // reads state_ and therefore has to follow.
    AdoptGridOutcome(state_, std::move(outcome));
    session_.SetLastRun(DescribeGridRun(state_));
    return circuit;
}

void Form1::Command2Click() {
    const std::optional<Circuit> circuit = RunGridSearch(kCommand2KMessage, GridGoal::Optimum);
    if (!circuit)
        return;
    // All three at once, so a refusal never leaves one box newer than the others.
    controls_.pmax->ShowFixed(state_.Pmax, 3);
    controls_.rlott->ShowFixed(state_.RLott, 3);
    controls_.xlott->ShowFixed(state_.XLott, 3);
    // Recorded before the check below, which compares the entries with what shown_ holds.
    shown_.OptimumShown(*circuit);
    CheckResultsCircuit();
}

void Form1::MapButtonClick() { map_.Open(); }

void Form1::Command3Click() {
    // The result boxes and shown_ are left alone here, so the maximum found for the plane does not
    // appear in them.
    if (!RunGridSearch(kCommand3KMessage, GridGoal::Maximum))
        return;
    // The grid is already adopted at this point, so a failure here costs the drawing and its
    // labels but not the grid.
    if (!DrawPowerPlane(state_, plane_)) {
        ShowMessage(this, QCoreApplication::translate("potmax::PlaneWindow", kPlaneMemoryMessage));
        return;
    }
    PlaceAxisLabels(plane_);
}

} // namespace potmax
