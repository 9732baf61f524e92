/*
 * Shows the phasor diagram, the power triangle, the curves in time and a column of figures for the
 * circuit typed in the session, and offers them as one picture to save, print or copy. Changes to
 * the entries or display settings start a zero-length timer, and its Refresh reads the circuit,
 * computes a view and hands it to ShowView, or puts a text in place of the pictures through
 * ShowMessage. circuit_ and shown_ are filled in ShowView and emptied in ShowMessage, which tells
 * PhasorPicture whether there is anything to paint. The constructor's order matters, because the
 * side column uses widgets and actions made before it.
 */
#include "ui/phasors/PhasorWindow.h"

#include <qcustomplot.h>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPicture>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <tuple>

#include "commands/CommandFront.h"
#include "ui/common/AppIcon.h"
#include "ui/common/DisplaySettings.h"
#include "ui/common/FrequencyDigits.h"
#include "ui/common/QtFreeText.h"
#include "ui/common/WindowGeometry.h"
#include "ui/export/ExportCommands.h"
#include "ui/help/HelpShortcut.h"
#include "ui/phasors/PhasorDiagram.h"
#include "ui/phasors/PhasorTexts.h"
#include "ui/phasors/PowerTriangleView.h"
#include "ui/phasors/WaveformPlots.h"

namespace potmax {

namespace {

// Read in the constructor and written in closeEvent: a changed key would lose the geometry users
// have saved.
const QString kSettingsKey = QStringLiteral("FasoriEFormeDOnda/geometria");

// A plot recorded at its own size, then laid onto target.
void PaintPlot(QPainter& painter, QCustomPlot& plot, const QRect& target) {
    // Recording first lets the plot draw at its own size, with its layout as on screen; the
    // scaling is then applied to the finished drawing.
    QPicture recorded;
    {
        // The inner block ends the recorder before the picture is played back, as a QPicture is
        // complete only once its painter has finished.
        QCPPainter recorder(&recorded);
        plot.toPainter(&recorder, plot.width(), plot.height());
    }
    painter.save();
    painter.translate(target.topLeft());
    // Without the casts to double this would be integer division: 300 over 400 would give 0 and
    // the plot would vanish.
    painter.scale(double(target.width()) / plot.width(), double(target.height()) / plot.height());
    painter.drawPicture(0, 0, recorded);
    painter.restore();
}

} // namespace

// The session is kept by reference and must outlive the window. The widgets are all made before
// Connect and Refresh, since Refresh writes to every one of them without testing for null.
PhasorWindow::PhasorWindow(Session& session, QWidget* parent) :
    QWidget(parent, Qt::Window), session_(session) {
    setObjectName(QStringLiteral("PhasorWindow"));
    setWindowTitle(tr("Fasori e forme d'onda"));
    setAccessibleName(windowTitle());
    setWindowIcon(AppIcon());
    // Closing destroys the window, so whoever keeps a pointer to it has to notice that, for
    // instance with a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);

    // Also sets diagram_, triangle_, voltages_ and powers_.
    pictures_ = NewPictures();
    message_ = new QLabel;
    message_->setObjectName(QStringLiteral("PhasorMessage"));
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    stack_ = new QStackedWidget;
    stack_->addWidget(pictures_);
    stack_->addWidget(message_);

    // Made before NewSide, which puts it in the side column, and before Refresh, which reads its
    // state.
    compare_ = new QCheckBox(tr("Confronta con il carico ottimo"));
    compare_->setObjectName(QStringLiteral("CompareOptimum"));
    compare_->setAccessibleName(compare_->text());

    // Must come before NewSide, which looks these actions up by name and uses them without a null
    // test. The picture is asked for through a function, so it is built from the circuit shown
    // when a command runs.
    AddPictureActions(*this, *pictures_, [this] { return PhasorPicture(); });
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(stack_, 1);
    layout->addLayout(NewSide());

    Connect();
    Refresh();
    RestoreWindowGeometry(*this, kSettingsKey, QSize(1200, 760));
}

// Entries and settings go through the timer, the compare check straight to Refresh. With interval
// 0 the timer fires once the events at hand are done, so three entries changed in one go cost one
// Refresh.
void PhasorWindow::Connect() {
    refresh_.setSingleShot(true);
    refresh_.setInterval(0);
    connect(&refresh_, &QTimer::timeout, this, &PhasorWindow::Refresh);
    connect(&session_, &Session::EntriesChanged, this, &PhasorWindow::ScheduleRefresh);
    connect(compare_, &QCheckBox::toggled, this, &PhasorWindow::Refresh);
    // The frequency or the digits chosen here or in another window.
    const DisplaySettings& settings = DisplaySettings::Shared();
    connect(&settings, &DisplaySettings::FrequencyChanged, this, &PhasorWindow::ScheduleRefresh);
    connect(&settings, &DisplaySettings::DigitsChanged, this, &PhasorWindow::ScheduleRefresh);
    // Goes through close(), so closeEvent saves the geometry here as well.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    InstallHelpShortcut(*this, QStringLiteral("fasori"));
}

// The widgets are made without a parent; the splitters and the layout take them over, and the
// caller's stack takes the returned widget. Everything meant for the exported picture must sit
// under this one widget, since PhasorPicture takes its size and coordinates from it.
QWidget* PhasorWindow::NewPictures() {
    diagram_ = new PhasorDiagram;
    diagram_->setObjectName(QStringLiteral("PhasorDiagram"));
    diagram_->setAccessibleName(tr("Diagramma dei fasori"));
    voltages_ = NewVoltagePlot(palette());
    voltages_->setObjectName(QStringLiteral("VoltagePlot"));
    voltages_->setAccessibleName(tr("Forme d'onda di e(t), vL(t) e i(t)"));
    powers_ = NewPowerPlot(palette());
    powers_->setObjectName(QStringLiteral("PowerPlot"));
    powers_->setAccessibleName(tr("Potenze istantanee p(t) ed e(t)\u00b7i(t)"));

    auto* curves = new QSplitter(Qt::Vertical);
    curves->addWidget(voltages_);
    curves->addWidget(powers_);
    curves->setChildrenCollapsible(false);
    triangle_ = new PowerTriangleView;
    auto* left = new QSplitter(Qt::Vertical);
    left->addWidget(diagram_);
    left->addWidget(triangle_);
    // Spare height is shared two to one: of 90 further pixels the diagram gets about 60 and the
    // triangle 30.
    left->setStretchFactor(0, 2);
    left->setStretchFactor(1, 1);
    left->setChildrenCollapsible(false);
    auto* split = new QSplitter(Qt::Horizontal);
    split->addWidget(left);
    split->addWidget(curves);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    split->setSizes({480, 480});
    split->setChildrenCollapsible(false);
    auto* pictures = new QWidget;
    pictures->setObjectName(QStringLiteral("PhasorPictures"));
    pictures->setAccessibleName(tr("Diagramma dei fasori e forme d'onda"));
    auto* picturesLayout = new QHBoxLayout(pictures);
    picturesLayout->setContentsMargins(0, 0, 0, 0);
    picturesLayout->addWidget(split);
    return pictures;
}

// Needs compare_ and the picture actions to exist already. The layout is returned without a parent
// and gets one when the constructor adds it to its own.
QVBoxLayout* PhasorWindow::NewSide() {
    auto* side = new QVBoxLayout;
    side->addWidget(NewFigures());
    components_ = new QLabel;
    components_->setObjectName(QStringLiteral("PhasorComponents"));
    components_->setAccessibleName(tr("Reattanze come componenti"));
    components_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    components_->setWordWrap(true);
    side->addWidget(components_);
    side->addWidget(compare_);
    side->addWidget(new FrequencyDigits(FrequencyDigits::Shape::Column));
    side->addStretch(1);
    // The picture commands in sight, the same actions as their keys and the context menu.
    for (const auto& [action, name] : {std::pair{"SavePictureAction", "SavePicture"},
                                       std::pair{"PrintPictureAction", "PrintPicture"},
                                       std::pair{"CopyPictureAction", "CopyPicture"}}) {
        // The search stops at the window's direct children, so an action of the same name deeper
        // down is not picked up by mistake.
        QAction* command = findChild<QAction*>(QLatin1String(action), Qt::FindDirectChildrenOnly);
        auto* button = new QPushButton(command->text());
        button->setObjectName(QLatin1String(name));
        // The ellipsis is for the eye and would be noise when read aloud, so the spoken name drops
        // it.
        button->setAccessibleName(QString(command->text()).remove(QChar(u'\u2026')));
        button->setToolTip(QStringLiteral("%1 (%2)").arg(
            command->text(), command->shortcut().toString(QKeySequence::NativeText)));
        // The button triggers the action and does no work itself, so click, key and menu share one
        // path.
        connect(button, &QPushButton::clicked, command, &QAction::trigger);
        side->addWidget(button);
    }
    return side;
}

PhasorWindow::~PhasorWindow() = default;

// Adds a load label and an optimum label for each of the FigureRows, so position n in loadFigures_
// and optimumFigures_ is row n of the table. ShowFigures relies on that.
QWidget* PhasorWindow::NewFigures() {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("PhasorFigures"));
    box->setAccessibleName(tr("Grandezze del carico"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* loadHeader = new QLabel(tr("Carico"));
    optimumHeader_ = new QLabel(tr("Carico ottimo"));
    for (QLabel* header : {loadHeader, optimumHeader_}) {
        QFont bold = header->font();
        bold.setBold(true);
        header->setFont(bold);
    }
    grid->addWidget(loadHeader, 0, 1);
    grid->addWidget(optimumHeader_, 0, 2);
    // Row 0 holds the headers, so the figures begin at 1.
    int row = 1;
    for (const FigureRow& r : FigureRows()) {
        auto* name = new QLabel(r.name);
        name->setToolTip(r.meaning);
        grid->addWidget(name, row, 0);
        for (bool optimum : {false, true}) {
            auto* value = new QLabel;
            // The key makes a stable object name whatever the language: "P" gives FigureP and
            // FigurePOptimum.
            value->setObjectName(QStringLiteral("Figure") + r.key +
                                 (optimum ? QStringLiteral("Optimum") : QString()));
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Room for a typical long value is kept from the start, so the column does not jump as
            // the figures change; a longer text can still widen it.
            value->setMinimumWidth(
                fontMetrics().horizontalAdvance(QStringLiteral("\u221288,8888 var")));
            grid->addWidget(value, row, optimum ? 2 : 1);
            (optimum ? optimumFigures_ : loadFigures_) << value;
        }
        ++row;
    }
    return box;
}

void PhasorWindow::closeEvent(QCloseEvent* event) {
    SaveWindowGeometry(*this, kSettingsKey);
    QWidget::closeEvent(event);
}

// Starting a running timer begins it anew, so repeated calls still end in a single Refresh.
void PhasorWindow::ScheduleRefresh() { refresh_.start(); }

// Besides showing the text, takes back what ShowView set. Emptying circuit_ and shown_ leaves an
// exported picture with its background alone and no caption. The plots keep their curves but lie
// hidden behind the message page, and the circuit_ test keeps them out of the export.
void PhasorWindow::ShowMessage(const QString& text) {
    circuit_.reset();
    shown_.reset();
    diagram_->Clear();
    triangle_->SetScenes({});
    // No figure of the last circuit left for a screen reader either.
    for (QWidget* picture : {static_cast<QWidget*>(diagram_), static_cast<QWidget*>(voltages_),
                             static_cast<QWidget*>(powers_), static_cast<QWidget*>(triangle_)})
        picture->setAccessibleDescription(QString());
    message_->setText(text);
    message_->setAccessibleName(text);
    stack_->setCurrentWidget(message_);
    for (QLabel* value : loadFigures_ + optimumFigures_) {
        value->clear();
        value->setAccessibleName(QString());
    }
    components_->clear();
    components_->setAccessibleDescription(QString());
}

// Disabling leaves the tick as it is, so a comparison asked for earlier comes back once a circuit
// with an optimum is typed. The reason is given both as tooltip and as spoken description.
void PhasorWindow::UpdateCompareCheck(bool optimumExists) {
    compare_->setEnabled(optimumExists);
    compare_->setToolTip(optimumExists ? QString() : NoOptimumReason());
    compare_->setAccessibleDescription(compare_->toolTip());
}

void PhasorWindow::Refresh() {
    // A Refresh called directly, as by the compare check, also makes a pending one needless.
    refresh_.stop();
    const LiveResult live = ReadLiveCircuit(session_.Entries());
    if (!live.circuit) {
        ShowMessage(MessageText(live.message));
        return;
    }
    const Circuit& c = *live.circuit;
    const phasors::PhasorView view =
        phasors::ComputePhasorView(c, compare_->isChecked(), kSamplesPerPeriod, kPeriods);
    // Done before the status is tested, so the check is right even when a message takes the place
    // of the pictures.
    UpdateCompareCheck(view.optimumExists);
    if (view.status != phasors::PhasorStatus::Ok) {
        ShowMessage(StatusMessage(view.status));
        return;
    }
    ShowView(c, view);
}

void PhasorWindow::ShowView(const Circuit& c, const phasors::PhasorView& view) {
    // The curve sets hold pointers into view and are good only as long as it lives.
    const CurveSet load{&view.load, &view.loadCurves};
    // The optimum's curves are dereferenced on the strength of view.optimum alone: the two must be
    // filled together.
    const CurveSet optimum =
        view.optimum ? CurveSet{&*view.optimum, &*view.optimumCurves} : CurveSet{};
    // Tested before anything is changed, so a refused view never shows in part.
    if (!FitsOnAxes(load, optimum)) {
        ShowMessage(OutOfScaleMessage());
        return;
    }
    circuit_ = c;
    shown_ = view.load;
    stack_->setCurrentWidget(pictures_);
    const DisplaySettings& settings = DisplaySettings::Shared();
    const int digits = settings.Digits();
    const phasors::CircuitPhasors* best = view.optimum ? &*view.optimum : nullptr;
    diagram_->SetScene(MakeDiagramScene(view.load, best, palette(), digits));
    diagram_->setAccessibleDescription(DiagramDescription(view.load, best, digits));
    // The load's triangle comes first, the optimum's after it when there is one.
    std::vector<TriangleScene> triangles{MakeTriangleScene(view.load, false, digits)};
    if (best)
        triangles.push_back(MakeTriangleScene(*best, true, digits));
    triangle_->SetScenes(std::move(triangles));
    ShowVoltageCurves(*voltages_, load, optimum);
    // The spoken curves are the load's alone, even while the optimum's are drawn beside them.
    voltages_->setAccessibleDescription(VoltageCurvesDescription(view.loadCurves, digits));
    ShowPowerCurves(*powers_, load, optimum);
    powers_->setAccessibleDescription(PowerCurvesDescription(view.load, view.loadCurves, digits));
    ShowFigures(view);
    components_->setText(PhasorComponents(c, settings.Frequency(), digits));
    components_->setAccessibleDescription(components_->text());
}

// Labels, FigureRows and both value lists are read with the same index, so their order and length
// must agree.
void PhasorWindow::ShowFigures(const phasors::PhasorView& view) {
    const int digits = DisplaySettings::Shared().Digits();
    const QStringList values = FigureValues(view.load, digits);
    // Empty without an optimum, which is why best[n] is read below only after view.optimum has
    // been tested.
    const QStringList best = view.optimum ? FigureValues(*view.optimum, digits) : QStringList();
    optimumHeader_->setVisible(view.optimum.has_value());
    for (qsizetype n = 0; n < loadFigures_.size(); ++n) {
        const FigureRow& row = FigureRows()[n];
        loadFigures_[n]->setText(values[n]);
        loadFigures_[n]->setAccessibleName(tr("%1, %2 = %3").arg(row.meaning, row.name, values[n]));
        QLabel* other = optimumFigures_[n];
        other->setVisible(view.optimum.has_value());
        other->setText(view.optimum ? best[n] : QString());
        other->setAccessibleName(
            view.optimum ? tr("%1, carico ottimo, %2 = %3").arg(row.meaning, row.name, best[n])
                         : QString());
    }
}

// Size and caption are fixed now, but paint reads the widgets when it is called. The window must
// therefore still exist then, and the drawing follows whatever it shows at that moment.
Picture PhasorWindow::PhasorPicture() const {
    Picture picture;
    picture.size = pictures_->size();
    picture.baseName = tr("fasori-e-forme-d-onda");
    if (circuit_ && shown_)
        picture.caption = PhasorCaption(*circuit_, *shown_, DisplaySettings::Shared().Digits());
    picture.paint = [this](QPainter& painter, const QRect& target) {
        const QSize size = pictures_->size();
        painter.save();
        painter.translate(target.topLeft());
        // Everything after this is in the coordinates of pictures_. With 800 by 600 laid onto 1600
        // by 1200 the scale is 2, and a plot at x = 400 lands at 800.
        painter.scale(double(target.width()) / size.width(),
                      double(target.height()) / size.height());
        painter.fillRect(QRect(QPoint(0, 0), size), palette().brush(QPalette::Window));
        if (circuit_) {
            const QRect d(diagram_->mapTo(pictures_, QPoint(0, 0)), diagram_->size());
            // A painter on an image or a page does not start with the widget's font, and the
            // labels would come out in another size.
            painter.setFont(diagram_->font());
            PaintDiagram(painter, d, diagram_->Scene());
            PaintTriangles(painter,
                           QRectF(triangle_->mapTo(pictures_, QPoint(0, 0)), triangle_->size()),
                           triangle_->Scenes(), palette());
            // Each plot's target has the plot's own size, so PaintPlot scales by 1 and the
            // resizing is left to the scale set above.
            for (QCustomPlot* plot : {voltages_, powers_})
                PaintPlot(painter, *plot,
                          QRect(plot->mapTo(pictures_, QPoint(0, 0)), plot->size()));
        }
        painter.restore();
    };
    return picture;
}

} // namespace potmax
