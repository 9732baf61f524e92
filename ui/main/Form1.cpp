#include "ui/main/Form1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <climits>
#include <utility>

#include "commands/CommandFront.h"
#include "commands/ResultsText.h"
#include "core/GridRun.h"
#include "core/LoadPower.h"
#include "ui/common/AppIcon.h"
#include "ui/common/AppTitle.h"
#include "ui/common/Background.h"
#include "ui/common/Fonts.h"
#include "ui/common/MessageBox.h"
#include "ui/common/QtFreeText.h"
#include "ui/common/Twips.h"
#include "ui/export/SaveDialog.h"
#include "ui/files/CircuitExamples.h"
#include "ui/files/CircuitFile.h"
#include "ui/help/HelpShortcut.h"
#include "ui/help/HelpWindow.h"
#include "ui/main/CircuitPicture.h"
#include "ui/main/FileDrop.h"
#include "ui/main/GridJob.h"
#include "ui/main/LanguageMenu.h"
#include "ui/main/ResultBox.h"
#include "ui/main/WrapButton.h"

namespace potmax {

namespace {

std::string TextOf(const QLineEdit* box) { return box->text().toStdString(); }

} // namespace

Form1::Form1(CircuitState& state, QWidget* parent) :
    QWidget(parent), state_(state), session_(state),
    plane_(state,
           GeneratorEntries{[this] { return text1_->text(); }, [this] { return text2_->text(); },
                            [this] { return text3_->text(); }}) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(AppTitle());
    setWindowIcon(AppIcon());
    setFont(FormFont());
    // The window's ground is the button face, as dialogs have it.
    SetBackground(*this, ButtonFace(*this));
    resize(TwipsRect(0, 0, 9525, 7335).size());
    // Smaller would hide controls; larger only adds ground.
    setMinimumSize(size());

    // Created in keyboard order; the labels take no focus.
    picture1_ = new CircuitPicture(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setGeometry(TwipsRect(360, 240, 5055, 3615));
    picture1_->setAccessibleName(tr("Schema del circuito"));
    picture1_->setAccessibleDescription(tr(
        "Generatore sinusoidale di tensione E con impedenza interna Re + jXe, collegato al carico "
        "RL + jXL; iL è la corrente nel carico, VL la tensione ai capi del carico"));

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;

    text1_ = AddEntry("Text1", "E", QT_TR_NOOP("tensione del generatore, in volt efficaci"), "100",
                      TwipsRect(480, 4680, 1815, 285));
    text2_ = AddEntry("Text2", "Re", QT_TR_NOOP("resistenza interna del generatore, in ohm"), "50",
                      TwipsRect(480, 5040, 1815, 285));
    text3_ = AddEntry("Text3", "Xe", QT_TR_NOOP("reattanza interna del generatore, in ohm"), "20",
                      TwipsRect(480, 5400, 1815, 285));
    command1_ = AddButton("Command1", QT_TR_NOOP("calcola la potenza in base ai dati"),
                          TwipsRect(6000, 360, 2175, 735));
    text4_ = AddEntry("Text4", "RL", QT_TR_NOOP("resistenza del carico, in ohm"), "50",
                      TwipsRect(480, 5760, 1815, 285));
    text5_ = AddEntry("Text5", "XL", QT_TR_NOOP("reattanza del carico, in ohm"), "-20",
                      TwipsRect(480, 6120, 1815, 285));
    command2_ = AddButton("Command2", QT_TR_NOOP("calcola Pmax, RLott, XLott"),
                          TwipsRect(6000, 2400, 2175, 735));
    text6_ = AddEntry("Text6", "N",
                      QT_TR_NOOP("numero dei campioni della griglia per asse, senza unità"), "300",
                      TwipsRect(3480, 4680, 1575, 285));
    command3_ =
        AddButton("Command3", QT_TR_NOOP("piano delle potenze"), TwipsRect(6120, 4800, 2055, 735));
    text7_ = AddEntry("Text7", "k",
                      QT_TR_NOOP("fattore di estensione della griglia, maggiore di 1, senza unità"),
                      "10", TwipsRect(3480, 5040, 1575, 285));
    mapButton_ =
        AddButton("MapButton", QT_TR_NOOP("mappa della potenza"), TwipsRect(6120, 5760, 2055, 735));

    AddLabel("Label5", QT_TR_NOOP("Dati"), TwipsRect(480, 4200, 1215, 375), left);
    AddLabel("Label1", "E", TwipsRect(240, 4680, 135, 255), right)->setBuddy(text1_);
    AddLabel("Label14", QT_TR_NOOP("[Veff]"), TwipsRect(2400, 4680, 495, 255), left);
    AddLabel("Label2", "Re", TwipsRect(120, 5040, 255, 255), left)->setBuddy(text2_);
    AddLabel("Label3", "Xe", TwipsRect(120, 5400, 255, 255), left)->setBuddy(text3_);
    AddLabel("Label15", "RL", TwipsRect(120, 5760, 255, 255), left)->setBuddy(text4_);
    AddLabel("Label16", "XL", TwipsRect(120, 6120, 255, 255), left)->setBuddy(text5_);
    AddLabel("Label18", "N", TwipsRect(3120, 4680, 255, 255), left)->setBuddy(text6_);
    AddLabel("Label6", "k", TwipsRect(3120, 5040, 255, 255), centred)->setBuddy(text7_);
    AddLabel("Label13", "P", TwipsRect(5760, 1200, 255, 255), left);
    AddLabel("Label17", "[W]", TwipsRect(8400, 1200, 495, 255), left);
    AddLabel("Label4", "Pmax", TwipsRect(5640, 3240, 495, 255), left);
    AddLabel("Label10", QT_TR_NOOP("RL[ott]"), TwipsRect(5520, 3720, 615, 255), left);
    AddLabel("Label11", QT_TR_NOOP("XL[ott]"), TwipsRect(5520, 4200, 615, 255), left);

    // Qt has no colour of an active title bar's text; the text on a
    // selection is the nearest (white in the usual schemes).
    const QColor titleText =
        QApplication::palette().color(QPalette::Active, QPalette::HighlightedText);
    label12_ = AddResult("Label12", "P", "W", titleText, TwipsRect(6120, 1200, 2055, 255));
    label7_ = AddResult("Label7", "Pmax", "W", Qt::white, TwipsRect(6240, 3240, 1935, 255));
    label8_ = AddResult("Label8", QT_TR_NOOP("RL[ott]"), "ohm", Qt::white,
                        TwipsRect(6240, 3720, 1935, 255));
    label9_ = AddResult("Label9", QT_TR_NOOP("XL[ott]"), "ohm", Qt::white,
                        TwipsRect(6240, 4200, 1935, 255));

    auto* copyResults = new QAction(tr("Copia risultati"), this);
    copyResults->setObjectName(QStringLiteral("CopyResults"));
    connect(copyResults, &QAction::triggered, this, &Form1::CopyResults);
    addAction(copyResults);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    for (ResultBox* box : {label12_, label7_, label8_, label9_})
        box->AddMenuAction(copyResults);

    QWidget* const order[] = {picture1_, text1_,    text2_, text3_,    command1_,  text4_,
                              text5_,    command2_, text6_, command3_, mapButton_, text7_};
    for (std::size_t n = 1; n < std::size(order); ++n)
        setTabOrder(order[n - 1], order[n]);
    // The menu and the help come last in the keyboard order, in the free
    // corner right of Command1.
    menu_ = AddMainMenu(*this, TwipsRect(8400, 360, 420, 420));
    setTabOrder(text7_, menu_.button);
    setTabOrder(menu_.button, AddHelpButton(*this, TwipsRect(8880, 360, 420, 420)));
    InstallHelpShortcut(*this);
    FillLanguageMenu(*menu_.language, this);
    picture1_->setFocus();

    session_.SetEntrySource([this] { return Texts(); });
    for (QLineEdit* entry : {text1_, text2_, text3_, text4_, text5_, text6_, text7_})
        connect(entry, &QLineEdit::textChanged, &session_, &Session::NotifyEntriesChanged);

    job_ = new GridJob(*this);

    connect(command1_, &QPushButton::clicked, this, &Form1::Command1Click);
    connect(command2_, &QPushButton::clicked, this, &Form1::Command2Click);
    connect(command3_, &QPushButton::clicked, this, &Form1::Command3Click);
    connect(mapButton_, &QPushButton::clicked, this, &Form1::MapButtonClick);

    AddExamples();
    AcceptFileDrops(*this, [this](const QString& path) { OpenCircuitFile(path); });
    connect(menu_.open, &QAction::triggered, this, &Form1::OpenCircuitClick);
    connect(menu_.save, &QAction::triggered, this, &Form1::SaveCircuitClick);
    connect(menu_.exercises, &QAction::triggered, this, &Form1::OpenExercises);
    connect(menu_.help, &QAction::triggered, this, [] { ShowHelp(); });
    connect(menu_.about, &QAction::triggered, this, &Form1::ShowAboutBox);
    connect(menu_.quit, &QAction::triggered, this, &QWidget::close);
    // The phasor window: Ctrl+F here, its button and Ctrl+F in the map.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this), &QShortcut::activated, this,
            [this] { phasors_.Open(); });
    connect(&session_, &Session::PhasorsRequested, this, [this] { phasors_.Open(); });
}

Form1::~Form1() = default;

void Form1::SetGridFill(GridFill fill) { job_->SetFill(std::move(fill)); }

void Form1::SetEntryTexts(const EntryTexts& texts) {
    const std::pair<QLineEdit*, const std::string*> pairs[] = {
        {text1_, &texts.E},  {text2_, &texts.Re}, {text3_, &texts.Xe}, {text4_, &texts.RL},
        {text5_, &texts.XL}, {text6_, &texts.N},  {text7_, &texts.k}};
    for (const auto& [entry, text] : pairs)
        entry->setText(ExactUtf8(*text));
    circuitTitle_.clear();
    circuitNote_.clear();
}

void Form1::PutCircuit(const CircuitDocument& circuit) {
    SetEntryTexts(circuit.entries);
    circuitTitle_ = circuit.title;
    circuitNote_ = circuit.note;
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
    QString name = circuitTitle_.empty() ? tr("circuito") : ExactUtf8(circuitTitle_);
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    const std::optional<ChosenFile> chosen =
        AskSaveFile(this, tr("Salva circuito"), name, {CircuitFileFilter()},
                    {QLatin1String(kCircuitSuffix)}, 0);
    if (!chosen)
        return;
    const CircuitDocument circuit{Texts(), circuitTitle_, circuitNote_};
    if (const QString failure = WriteCircuitFile(chosen->path, circuit); !failure.isEmpty())
        ShowMessage(this, failure);
}

void Form1::AddExamples() {
    for (const CircuitExample& example : CircuitExamples()) {
        QAction* action = menu_.examples->addAction(example.name);
        action->setStatusTip(example.description);
        action->setToolTip(example.description);
        connect(action, &QAction::triggered, this,
                [this, circuit = example.circuit] { PutCircuit(circuit); });
    }
}

void Form1::OpenExercises() { exercises_.Open(); }

void Form1::ShowAboutBox() { ShowAbout(this); }

void Form1::closeEvent(QCloseEvent* event) {
    job_->Cancel();
    plane_.Close();
    map_.Close();
    exercises_.Close();
    phasors_.Close();
    QWidget::closeEvent(event);
}

QLabel* Form1::AddLabel(const char* name, const char* caption, QRect place, Qt::Alignment align) {
    // Captions are marked where written; a symbol has no translation and stays.
    auto* label = new QLabel(tr(caption), this);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setAlignment(align);
    return label;
}

QLineEdit* Form1::AddEntry(const char* name, const char* quantity, const char* meaning,
                           const char* value, QRect place) {
    auto* entry = new QLineEdit(QString::fromUtf8(value), this);
    entry->setObjectName(QLatin1String(name));
    entry->setGeometry(place);
    entry->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    entry->setMaxLength(INT_MAX);
    entry->setAccessibleName(tr(quantity));
    entry->setAccessibleDescription(tr(meaning));
    return entry;
}

QPushButton* Form1::AddButton(const char* name, const char* caption, QRect place) {
    auto* button = new WrapButton(tr(caption), this);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setAccessibleName(button->text());
    return button;
}

ResultBox* Form1::AddResult(const char* name, const char* quantity, const char* unit,
                            const QColor& background, QRect place) {
    auto* box = new ResultBox(tr(quantity), tr(unit), background, this);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    return box;
}

void Form1::CopyResults() {
    std::vector<ResultLine> lines;
    for (const ResultBox* box : {label12_, label7_, label8_, label9_})
        lines.push_back(
            {box->Quantity().toStdString(), box->text().toStdString(), box->Unit().toStdString()});
    const std::string notComputed =
        QtFreeText("potmax::ResultsText", kNotComputedText).toStdString();
    QGuiApplication::clipboard()->setText(QString::fromStdString(ResultsText(lines, notComputed)));
}

EntryTexts Form1::Texts() const {
    return EntryTexts{TextOf(text1_), TextOf(text2_), TextOf(text3_), TextOf(text4_),
                      TextOf(text5_), TextOf(text6_), TextOf(text7_)};
}

bool Form1::Succeeded(Computation computation, ComputeStatus status) {
    if (status == ComputeStatus::Ok)
        return true;
    // A cancel is the user's own choice: it has no message to tell.
    if (const QString message = FailureMessage(computation, status); !message.isEmpty())
        ShowMessage(this, message);
    return false;
}

void Form1::Command1Click() {
    if (job_->Running() || !LoadPowerFront(state_, Texts(), MessageSinkFor(this)))
        return;
    if (!Succeeded(Computation::LoadPower, ComputeLoadPower(state_)))
        return;
    label12_->ShowGeneral(state_.P);
}

bool Form1::RunGridSearch(std::string_view kMessage, GridGoal goal) {
    if (job_->Running())
        return false;
    const auto circuit = GridFrontPart(state_, Texts(), kMessage, MessageSinkFor(this));
    if (!circuit)
        return false;
    GridOutcome outcome = job_->Run(*circuit, goal);
    if (!Succeeded(Computation::Grid, outcome.status))
        return false;
    AdoptGridOutcome(state_, std::move(outcome));
    session_.SetLastRun(DescribeGridRun(state_));
    return true;
}

void Form1::Command2Click() {
    if (!RunGridSearch(kCommand2KMessage, GridGoal::Optimum))
        return;
    // All three at once, so a refusal never leaves one box newer than the others.
    label7_->ShowFixed(state_.Pmax, 3);
    label8_->ShowFixed(state_.RLott, 3);
    label9_->ShowFixed(state_.XLott, 3);
}

void Form1::MapButtonClick() { map_.Open(); }

void Form1::Command3Click() {
    if (!RunGridSearch(kCommand3KMessage, GridGoal::Maximum))
        return;
    if (!DrawPowerPlane(state_, plane_)) {
        ShowMessage(this, QCoreApplication::translate("potmax::PlaneWindow", kPlaneMemoryMessage));
        return;
    }
    PlaceAxisLabels(plane_);
}

} // namespace potmax
