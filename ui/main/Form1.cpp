#include "ui/main/Form1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>
#include <climits>
#include <utility>

#include "commands/CommandFront.h"
#include "commands/MemoryRoom.h"
#include "commands/ResultsText.h"
#include "core/GridRun.h"
#include "core/LoadPower.h"
#include "ui/common/AppIcon.h"
#include "ui/common/AppTitle.h"
#include "ui/common/Background.h"
#include "ui/common/Fonts.h"
#include "ui/common/MessageBox.h"
#include "ui/common/Twips.h"
#include "ui/help/HelpShortcut.h"
#include "ui/help/HelpWindow.h"
#include "ui/main/CircuitPicture.h"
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
    picture1_->setAccessibleName(QStringLiteral("Schema del circuito"));
    picture1_->setAccessibleDescription(QStringLiteral(
        "Generatore sinusoidale di tensione E con impedenza interna Re + jXe, collegato al carico "
        "RL + jXL; iL è la corrente nel carico, VL la tensione ai capi del carico"));

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;

    text1_ = AddEntry("Text1", "E", "tensione del generatore, in volt efficaci", "100",
                      TwipsRect(480, 4680, 1815, 285));
    text2_ = AddEntry("Text2", "Re", "resistenza interna del generatore, in ohm", "50",
                      TwipsRect(480, 5040, 1815, 285));
    text3_ = AddEntry("Text3", "Xe", "reattanza interna del generatore, in ohm", "20",
                      TwipsRect(480, 5400, 1815, 285));
    command1_ = AddButton("Command1", "calcola la potenza in base ai dati",
                          TwipsRect(6000, 360, 2175, 735));
    text4_ = AddEntry("Text4", "RL", "resistenza del carico, in ohm", "50",
                      TwipsRect(480, 5760, 1815, 285));
    text5_ = AddEntry("Text5", "XL", "reattanza del carico, in ohm", "-20",
                      TwipsRect(480, 6120, 1815, 285));
    command2_ =
        AddButton("Command2", "calcola Pmax, RLott, XLott", TwipsRect(6000, 2400, 2175, 735));
    text6_ = AddEntry("Text6", "N", "numero dei campioni della griglia per asse, senza unità",
                      "300", TwipsRect(3480, 4680, 1575, 285));
    command3_ = AddButton("Command3", "piano delle potenze", TwipsRect(6120, 4800, 2055, 735));
    text7_ =
        AddEntry("Text7", "k", "fattore di estensione della griglia, maggiore di 1, senza unità",
                 "10", TwipsRect(3480, 5040, 1575, 285));
    mapButton_ = AddButton("MapButton", "mappa della potenza", TwipsRect(6120, 5760, 2055, 735));

    AddLabel("Label5", "Dati", TwipsRect(480, 4200, 1215, 375), left);
    AddLabel("Label1", "E", TwipsRect(240, 4680, 135, 255), right)->setBuddy(text1_);
    AddLabel("Label14", "[Veff]", TwipsRect(2400, 4680, 495, 255), left);
    AddLabel("Label2", "Re", TwipsRect(120, 5040, 255, 255), left)->setBuddy(text2_);
    AddLabel("Label3", "Xe", TwipsRect(120, 5400, 255, 255), left)->setBuddy(text3_);
    AddLabel("Label15", "RL", TwipsRect(120, 5760, 255, 255), left)->setBuddy(text4_);
    AddLabel("Label16", "XL", TwipsRect(120, 6120, 255, 255), left)->setBuddy(text5_);
    AddLabel("Label18", "N", TwipsRect(3120, 4680, 255, 255), left)->setBuddy(text6_);
    AddLabel("Label6", "k", TwipsRect(3120, 5040, 255, 255), centred)->setBuddy(text7_);
    AddLabel("Label13", "P", TwipsRect(5760, 1200, 255, 255), left);
    AddLabel("Label17", "[W]", TwipsRect(8400, 1200, 495, 255), left);
    AddLabel("Label4", "Pmax", TwipsRect(5640, 3240, 495, 255), left);
    AddLabel("Label10", "RL[ott]", TwipsRect(5520, 3720, 615, 255), left);
    AddLabel("Label11", "XL[ott]", TwipsRect(5520, 4200, 615, 255), left);

    // Qt has no colour of an active title bar's text; the text on a
    // selection is the nearest (white in the usual schemes).
    const QColor titleText =
        QApplication::palette().color(QPalette::Active, QPalette::HighlightedText);
    label12_ = AddResult("Label12", "P", "W", titleText, TwipsRect(6120, 1200, 2055, 255));
    label7_ = AddResult("Label7", "Pmax", "W", Qt::white, TwipsRect(6240, 3240, 1935, 255));
    label8_ = AddResult("Label8", "RL[ott]", "ohm", Qt::white, TwipsRect(6240, 3720, 1935, 255));
    label9_ = AddResult("Label9", "XL[ott]", "ohm", Qt::white, TwipsRect(6240, 4200, 1935, 255));

    auto* copyResults = new QAction(QStringLiteral("Copia risultati"), this);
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

    connect(menu_.exercises, &QAction::triggered, this, &Form1::OpenExercises);
    connect(menu_.help, &QAction::triggered, this, [] { ShowHelp(); });
    connect(menu_.about, &QAction::triggered, this, &Form1::ShowAboutBox);
    connect(menu_.quit, &QAction::triggered, this, &QWidget::close);
}

Form1::~Form1() = default;

void Form1::SetGridFill(GridFill fill) { job_->SetFill(std::move(fill)); }

void Form1::SetMemoryProbe(std::function<std::optional<std::uint64_t>()> probe) {
    memoryProbe_ = std::move(probe);
}

void Form1::SetEntryTexts(const EntryTexts& texts) {
    const std::pair<QLineEdit*, const std::string*> pairs[] = {
        {text1_, &texts.E},  {text2_, &texts.Re}, {text3_, &texts.Xe}, {text4_, &texts.RL},
        {text5_, &texts.XL}, {text6_, &texts.N},  {text7_, &texts.k}};
    for (const auto& [entry, text] : pairs)
        entry->setText(QString::fromStdString(*text));
}

void Form1::OpenExercises() {}

void Form1::ShowAboutBox() { ShowAbout(this); }

void Form1::closeEvent(QCloseEvent* event) {
    job_->Cancel();
    plane_.Close();
    map_.Close();
    QWidget::closeEvent(event);
}

QLabel* Form1::AddLabel(const char* name, const char* caption, QRect place, Qt::Alignment align) {
    auto* label = new QLabel(QString::fromUtf8(caption), this);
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
    entry->setAccessibleName(QString::fromUtf8(quantity));
    entry->setAccessibleDescription(QString::fromUtf8(meaning));
    return entry;
}

QPushButton* Form1::AddButton(const char* name, const char* caption, QRect place) {
    auto* button = new WrapButton(QString::fromUtf8(caption), this);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setAccessibleName(button->text());
    return button;
}

ResultBox* Form1::AddResult(const char* name, const char* quantity, const char* unit,
                            const QColor& background, QRect place) {
    auto* box =
        new ResultBox(QString::fromUtf8(quantity), QString::fromUtf8(unit), background, this);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    return box;
}

void Form1::CopyResults() {
    std::vector<ResultLine> lines;
    for (const ResultBox* box : {label12_, label7_, label8_, label9_})
        lines.push_back(
            {box->Quantity().toStdString(), box->text().toStdString(), box->Unit().toStdString()});
    QGuiApplication::clipboard()->setText(QString::fromStdString(ResultsText(lines)));
}

EntryTexts Form1::Texts() const {
    return EntryTexts{TextOf(text1_), TextOf(text2_), TextOf(text3_), TextOf(text4_),
                      TextOf(text5_), TextOf(text6_), TextOf(text7_)};
}

bool Form1::Succeeded(Computation computation, ComputeStatus status) {
    if (status == ComputeStatus::Ok)
        return true;
    // A cancel is the user's own choice: it has no message to tell.
    if (const QString message = FailureMessage(computation, status, state_.N); !message.isEmpty())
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
    if (job_->Running() || !GridFrontPart(state_, Texts(), kMessage, MessageSinkFor(this)))
        return false;
    // The old grid stays until the new one is done, unless the two do not
    // fit at once: then the run refills the old one, which is gone even if
    // the run is cancelled.
    GridArray recycled;
    if (state_.PowerGrid.Exists() &&
        !RoomBesideOldGrid(GridBytes(state_.N),
                           memoryProbe_ ? memoryProbe_() : AvailableMemoryBytes())) {
        recycled = TakeGrid(state_);
        session_.SetLastRun(std::nullopt);
    }
    GridOutcome outcome = job_->Run(GridInputsOf(state_), goal, std::move(recycled));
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
        ShowMessage(this, QString::fromUtf8(kPlaneMemoryMessage));
        return;
    }
    PlaceAxisLabels(plane_);
}

} // namespace potmax
