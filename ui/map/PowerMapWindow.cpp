/*
 * Shows the power map of the session's circuit with its sections, side panel and status line, and
 * redraws them as entries, grid run, view or settings change. Most changes go through
 * ScheduleRefresh, a zero-interval single-shot timer, so several in one pass of the event loop
 * cost one Refresh. Refresh reads the entries into circuit_, fits or resets the view, and then
 * either moves just the drag's marker or updates markers, sections and frame. RenderVisible
 * computes a frame only when framed_, the key of the one on the map, no longer matches. While a
 * message stands in place of the map, circuit_ is empty.
 */
#include "ui/map/PowerMapWindow.h"

#include <qcustomplot.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/map/MapFigures.h"
#include "core/optimum/Optimum.h"
#include "ui/common/AppIcon.h"
#include "ui/common/DisplaySettings.h"
#include "ui/common/QtFreeText.h"
#include "ui/common/WindowGeometry.h"
#include "ui/help/HelpShortcut.h"
#include "ui/map/DragMarker.h"
#include "ui/map/LessonOverlay.h"
#include "ui/map/LoadDragger.h"
#include "ui/map/MapLayout.h"
#include "ui/map/MapLegend.h"
#include "ui/map/MapPictures.h"
#include "ui/map/MapTexts.h"
#include "ui/map/MapTicker.h"
#include "ui/map/PictureChoice.h"
#include "ui/map/PlotMapping.h"
#include "ui/map/SectionLabels.h"
#include "ui/map/SourceSection.h"

namespace potmax {

namespace {

// The constructor restores the geometry under this key and closeEvent saves it there; with another
// key the stored geometry is no longer found.
const QString kSettingsKey = QStringLiteral("MappaDellaPotenza/geometria");

// Exact comparison, with no tolerance: the smallest change of a bound calls for a new frame.
bool SameArea(const map::MapArea& a, const map::MapArea& b) {
    return a.rlMin == b.rlMin && a.rlMax == b.rlMax && a.xlMin == b.xlMin && a.xlMax == b.xlMax;
}

} // namespace

// The order of the steps counts: the overlay and the dragger are built on the plot, Connect takes
// its senders from the parts built before it, and the first Refresh comes last, when the signals
// are connected and the geometry is restored.
PowerMapWindow::PowerMapWindow(Session& session, QWidget* parent) :
    QWidget(parent, Qt::Window), session_(session) {
    setObjectName(QStringLiteral("PowerMap"));
    setWindowTitle(tr("Mappa della potenza"));
    setWindowIcon(AppIcon());
    // Closing also destroys the window, at which PowerMapOwner's QPointer turns null.
    setAttribute(Qt::WA_DeleteOnClose);

    map_ = NewMapPlot(*this);
    // Qt runs the filter installed last first, so the MapViewKeeper built next takes the wheel
    // before this window's filter could see it.
    map_.plot->installEventFilter(this);
    view_ = new MapViewKeeper(*map_.plot, this);
    lesson_ = new LessonOverlay(map_.plot, map_.layer, this);
    dragger_ = new LoadDragger(
        *map_.plot, session_, [this] { return lesson_->Chosen(); }, this);
    dragMarker_ = new DragMarker(*map_.plot, *map_.load);
    map_.grid->removeFromLegend(); // until a grid is on the map
    SetFirstLeastSize(*map_.plot, fontMetrics(),
                      PlaceLegendBelow(*map_.plot, palette(), fontMetrics()));
    sections_ = NewSectionPlots(palette());
    lesson_->SetSection(sections_.rl);
    message_ = NewMessageLabel();
    stack_ = new QStackedWidget;
    stack_->addWidget(NewMapAndSections(map_.plot, sections_.row));
    stack_->addWidget(message_);

    AddPictureActions(*this, *map_.plot,
                      [this](PictureCommand command) { return PictureFor(command); });
    side_ = NewMapSide(*this, session_, lesson_->Controls());
    status_ = NewStatusLine(fontMetrics());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewBody(stack_, side_.column), 1);
    layout->addWidget(status_);

    // Where it was last time, or most of the screen.
    RestoreWindowGeometry(*this, kSettingsKey, QSize(1100, 820));
    Connect();
    Refresh();
}

PowerMapWindow::~PowerMapWindow() = default;

void PowerMapWindow::Connect() {
    refresh_.setSingleShot(true);
    refresh_.setInterval(0);
    connect(&refresh_, &QTimer::timeout, this, &PowerMapWindow::Refresh);
    // afterLayout is emitted inside a section's replot, between layout and drawing; the timer puts
    // UpdateSections off until that replot is over.
    sectionsAgain_.setSingleShot(true);
    sectionsAgain_.setInterval(0);
    connect(&sectionsAgain_, &QTimer::timeout, this, &PowerMapWindow::UpdateSections);
    for (QCustomPlot* section : {sections_.rl, sections_.xl, sections_.re})
        connect(section, &QCustomPlot::afterLayout, this, &PowerMapWindow::SectionLaidOut);
    connect(&session_, &Session::EntriesChanged, this, &PowerMapWindow::ScheduleRefresh);
    connect(&session_, &Session::GridChanged, this, &PowerMapWindow::ScheduleRefresh);
    connect(view_, &MapViewKeeper::MovedByUser, this, &PowerMapWindow::ViewMoved);
    connect(dragger_, &LoadDragger::MousePressed, this, &PowerMapWindow::BeginDragView);
    // Once MouseMoving() is false, this refresh takes the full path, which puts the graph's marker
    // back and updates the sections left out during the drag.
    connect(dragger_, &LoadDragger::MouseReleased, this, &PowerMapWindow::ScheduleRefresh);
    QCustomPlot* plot = map_.plot;
    connect(plot, &QCustomPlot::afterLayout, this, &PowerMapWindow::LaidOut);
    connect(plot, &QCustomPlot::mouseMove, this, &PowerMapWindow::PointerMoved);
    connect(plot, &QCustomPlot::mouseDoubleClick, this, &PowerMapWindow::ResetView);
    connect(side_.home, &QPushButton::clicked, this, &PowerMapWindow::ResetView);
    connect(lesson_, &LessonOverlay::ChoiceChanged, this, &PowerMapWindow::ScheduleRefresh);
    connect(side_.exportData, &QPushButton::clicked, this, &PowerMapWindow::ExportData);
    connect(side_.sameScale, &QCheckBox::toggled, this, &PowerMapWindow::SameScaleToggled);
    connect(side_.colours, &QComboBox::currentIndexChanged, this, &PowerMapWindow::ColoursChosen);
    connect(side_.sourceSweep, &QCheckBox::toggled, this, &PowerMapWindow::SourceSweepToggled);
    connect(side_.panel.copyExact, &QAction::triggered, this, &PowerMapWindow::CopyExactValues);
    // The frequency or the digits chosen here or in another window.
    const DisplaySettings& settings = DisplaySettings::Shared();
    connect(&settings, &DisplaySettings::FrequencyChanged, this, &PowerMapWindow::ScheduleRefresh);
    connect(&settings, &DisplaySettings::DigitsChanged, this, &PowerMapWindow::ScheduleRefresh);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &PowerMapWindow::EscapePressed);
    InstallHelpShortcut(*this, QStringLiteral("mappa"));
}

void PowerMapWindow::closeEvent(QCloseEvent* event) {
    SaveWindowGeometry(*this, kSettingsKey);
    QWidget::closeEvent(event);
}

bool PowerMapWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != map_.plot)
        return QWidget::eventFilter(watched, event);
    // Without this the status line would go on telling the last load after the pointer has left
    // the plot.
    if (event->type() == QEvent::Leave) {
        pointer_.reset();
        UpdateStatus();
    }
    // The plot's children come while the window is still building the dragger.
    if (dragger_ != nullptr && dragger_->Handle(event)) {
        // Under the hand the status line goes on telling the pointer's load.
        if (event->type() == QEvent::MouseMove)
            PointerMoved(static_cast<QMouseEvent*>(event));
        // A handled event never reaches the plot, so its mouseMove signal does not come; that is
        // why PointerMoved is called by hand above.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PowerMapWindow::EscapePressed() {
    if (!dragger_->Cancel())
        close();
}

void PowerMapWindow::ScheduleRefresh() { refresh_.start(); }

// Puts text in place of the map and forgets both circuit and frame. With circuit_ empty the next
// Refresh takes its plane as new and goes home; with framed_ empty, the frame cleared from the
// layer cannot pass for a current one.
void PowerMapWindow::ShowMessage(const QString& text) {
    EndDragView();
    circuit_.reset();
    framed_.reset();
    map_.layer->Clear();
    message_->setText(text);
    message_->setAccessibleName(text);
    stack_->setCurrentWidget(message_);
    status_->clear();
}

// Holds the source text: a static is built too early for tr(), so the text is only marked here and
// translated where it is shown.
const QString PowerMapWindow::kPowersOutOfScale = QString::fromUtf8(
    QT_TRANSLATE_NOOP("potmax::PowerMapWindow",
                      "Con questi valori le potenze sono troppo grandi o troppo piccole per "
                      "essere disegnate."));

void PowerMapWindow::Refresh() {
    // A direct call, as from ResetView, also takes the place of a refresh still pending.
    refresh_.stop();
    const LiveResult live = ReadMapCircuit(session_.Entries());
    if (!live.circuit) {
        // No figure of the text before: the panel says what the map says.
        const QString text = MessageText(live.message);
        ShowMessage(text);
        ShowPanelMessage(*side_.panel.text, text);
        return;
    }
    // Worked out before circuit_ is overwritten, since it compares the old circuit with the new
    // one. After Unset the view is not set, so ResetView counts as a new plane even with the same
    // entries.
    const bool newPlane =
        !circuit_ || !view_->State().set || !map::SamePlane(*circuit_, *live.circuit);
    circuit_ = live.circuit;
    // The panel tells the figures of these entries even when the map cannot
    // be drawn for them.
    UpdatePanel();
    if (!newPlane) {
        FitView();
    } else if (!view_->GoHome(*circuit_, side_.sameScale->isChecked())) {
        ShowMessage(tr("Con questi valori il piano dei carichi è troppo grande o troppo "
                       "piccolo per essere disegnato."));
        return;
    }
    // Page 0 is the map with its sections. It is chosen before RenderVisible, which may still
    // switch to the message when the powers cannot be drawn.
    stack_->setCurrentIndex(0);
    // The short path is only for a mouse drag over a frame that still holds. A new plane, or a
    // changed generator, area, pixel size or colour span, needs the full update even in the middle
    // of a drag.
    if (newPlane || !dragger_->MouseMoving() || !FrameIsCurrent()) {
        EndDragView();
        // Set before RenderVisible, whose replot then draws the new markers together with the
        // frame.
        UpdateMarkers();
        UpdateSections();
        RenderVisible();
    } else {
        ShowDragStep();
    }
    UpdateStatus();
}

void PowerMapWindow::BeginDragView() {
    // ShowDragStep calls this at each step too; with the drag's marker already shown it returns
    // here, so the map is not replotted for every move.
    if (!circuit_ || !FrameIsCurrent() || dragMarker_->Shown())
        return;
    // Once, as the drag begins: the map without the graph's marker.
    map_.load->data()->clear();
    map_.plot->replot(QCustomPlot::rpQueuedRefresh);
    dragMarker_->ShowAt(ToQt(MapMappingOf(*map_.plot).ToScreen(circuit_->load)));
}

void PowerMapWindow::ShowDragStep() {
    BeginDragView();
    dragMarker_->ShowAt(ToQt(MapMappingOf(*map_.plot).ToScreen(circuit_->load)));
    // P(RL) and P(XL) are the generator's, and a constraint's line is the
    // one the drag slides on: only the section against Re follows the load.
    if (side_.sourceSweep->isChecked())
        ShowSourceSection(*sections_.re, *circuit_, DisplaySettings::Shared().Digits());
}

void PowerMapWindow::EndDragView() {
    if (dragMarker_->Shown())
        dragMarker_->Hide();
}

// Draws the map for the ranges and size the plot has now. Both failures go through ShowMessage,
// which empties circuit_, so code that runs afterwards must check it again, as UpdateStatus does.
void PowerMapWindow::RenderVisible() {
    if (!circuit_)
        return;
    // The layout may be stale until the first replot.
    if (map_.plot->axisRect()->rect().isEmpty())
        map_.plot->replot(QCustomPlot::rpImmediateRefresh);
    // Read after the replot above, which can run LaidOut and through it change the ranges.
    const map::MapMapping m = MapMappingOf(*map_.plot);
    const Generator c = circuit_->generator;
    if (!map::PowersFinite(c)) {
        ShowMessage(tr(kPowersOutOfScale.toUtf8().constData()));
        return;
    }
    const auto pmax = optimum::TheoreticalMaximum(c);
    const ColourSpan span = ColourSpanOf(pmax.has_value(), side_.colours->currentIndex());
    const FrameKey key{c, m.area, m.columns, m.rows, span};
    if (FrameIsCurrent()) {
        // The colours and lines are those on screen: only what is drawn over them moved.
        map_.plot->replot(QCustomPlot::rpQueuedRefresh);
        return;
    }
    // Columns and rows are device pixels: an axis rect of 400 x 300 at ratio 2 asks for a frame of
    // 800 x 600.
    MapFrame frame = RenderMapFrame(c, m.area, QSize(int(m.columns), int(m.rows)), pmax,
                                    span == ColourSpan::ToPmax ? pmax : std::optional<double>(),
                                    span == ColourSpan::InView);
    // Powers beyond what the plot can put on an axis (E = 1e130, or 1e-160)
    // would leave the scale and the sections of the last circuit on screen.
    if (!PowersOnScale(frame.scaleTop, pmax)) {
        ShowMessage(tr(kPowersOutOfScale.toUtf8().constData()));
        return;
    }
    FitTickCount(*map_.plot->xAxis);
    ShowScale(map_, frame.scaleBottom, frame.scaleTop, span);
    map_.layer->SetFrame(std::move(frame));
    // Stored once the frame is on the layer, so the key always describes a frame that was handed
    // over.
    framed_ = key;
    map_.plot->replot(QCustomPlot::rpQueuedRefresh);
}

// Works out the key RenderVisible would build and compares it with framed_ field by field. The
// load is not in it, which is what lets a drag keep its frame. If the frame comes to depend on
// something more, FrameKey and this comparison must both take it in, or an outdated frame stays on
// screen.
bool PowerMapWindow::FrameIsCurrent() const {
    if (!circuit_ || !framed_)
        return false;
    const map::MapMapping m = MapMappingOf(*map_.plot);
    const ColourSpan span =
        ColourSpanOf(optimum::TheoreticalMaximum(circuit_->generator).has_value(),
                     side_.colours->currentIndex());
    return framed_->generator == circuit_->generator && SameArea(framed_->area, m.area) &&
           framed_->columns == m.columns && framed_->rows == m.rows && framed_->span == span;
}

// Needs circuit_ to be set, as it is dereferenced unchecked; Refresh and PictureFor see to that.
void PowerMapWindow::UpdateMarkers() {
    const auto& run = session_.LastRun();
    ShowMarkers(map_, *circuit_, run);
    lesson_->ShowOnMap(*circuit_, run);
    map_.layer->SetMarkers(MarkerSpots(*circuit_, run, lesson_->OptimumOnMap()));
}

void PowerMapWindow::UpdatePanel() {
    const DisplaySettings& settings = DisplaySettings::Shared();
    ShowPanel(*side_.panel.text, *circuit_, session_.LastRun(), settings.Digits(),
              settings.Frequency());
}

// Reads the entries afresh rather than circuit_, which is empty when valid entries give powers
// that cannot be drawn, and which lags behind while a refresh is pending.
void PowerMapWindow::CopyExactValues() {
    QGuiApplication::clipboard()->setText(
        ExactValuesText(ReadMapCircuit(session_.Entries()), session_.LastRun()));
}

// Looks at all three sections, whichever one sent the signal. PlaceSectionLabels records the rect
// it worked in, so a layout that leaves that rect unchanged starts nothing and the cycle of
// placing and laying out comes to rest.
void PowerMapWindow::SectionLaidOut() {
    for (const QCustomPlot* section : {sections_.rl, sections_.xl, sections_.re})
        if (section->isVisible() && !SectionLabelsFitArea(*section))
            sectionsAgain_.start();
}

void PowerMapWindow::UpdateSections() {
    if (!circuit_)
        return;
    const Generator c = circuit_->generator;
    // The sections run over the ranges the map shows now, so the view must be set before this.
    ShowSection(*sections_.rl, c, SectionAxis::RL, map_.plot->xAxis->range());
    ShowSection(*sections_.xl, c, SectionAxis::XL, map_.plot->yAxis->range());
    lesson_->ShowOnSection(*circuit_);
    sections_.re->setVisible(side_.sourceSweep->isChecked());
    if (side_.sourceSweep->isChecked())
        ShowSourceSection(*sections_.re, *circuit_, DisplaySettings::Shared().Digits());
}

void PowerMapWindow::UpdateStatus() {
    // The pointer can be over the plot yet off the axis rect, on the tick labels for instance,
    // where there is no load to tell.
    if (!circuit_ || !pointer_ || !map_.plot->axisRect()->rect().contains(pointer_->toPoint())) {
        status_->clear();
        map_.plot->setAccessibleDescription(QString());
        return;
    }
    const QString text =
        PointerText(circuit_->generator, MapMappingOf(*map_.plot), FromQt(*pointer_));
    status_->setText(text);
    map_.plot->setAccessibleDescription(text);
}

// Called from Refresh and after each layout. It schedules only when the view moved; doing so
// regardless would make every refresh start the next one.
void PowerMapWindow::FitView() {
    if (circuit_ && view_->Refit(*circuit_, side_.sameScale->isChecked()))
        ScheduleRefresh();
}

void PowerMapWindow::ResetView() {
    view_->Unset();
    Refresh();
}

void PowerMapWindow::ViewMoved() {
    if (circuit_)
        ScheduleRefresh(); // the map and the sections follow within a frame
}

void PowerMapWindow::SameScaleToggled(bool on) {
    KeepSameScale(on);
    ResetView();
}

void PowerMapWindow::SourceSweepToggled(bool on) {
    KeepSourceSweep(on);
    ScheduleRefresh();
}

// Another colour span no longer matches framed_, so the refresh computes a new frame; if the span
// comes out the same, the old frame stays.
void PowerMapWindow::ColoursChosen(int index) {
    KeepColours(index);
    ScheduleRefresh();
}

void PowerMapWindow::LaidOut() {
    // Queued because this slot itself runs inside a replot of the same plot.
    if (FitLegendRows(*map_.plot))
        map_.plot->replot(QCustomPlot::rpQueuedReplot); // laid out again with its rows
    PlaceScaleWidget(map_);
    KeepLeastMapSize(*map_.plot);
    FitView();
    // Covers the layouts where the view stays put but the frame no longer fits the mapping.
    if (circuit_ && !map_.layer->FrameFits(MapMappingOf(*map_.plot)))
        ScheduleRefresh();
}

// Reached through the plot's mouseMove signal, or from eventFilter when the dragger has taken the
// move.
void PowerMapWindow::PointerMoved(QMouseEvent* event) {
    pointer_ = event->position();
    UpdateStatus();
}

void PowerMapWindow::ExportData() { ExportGridData(this, session_.State(), session_.LastRun()); }

// Copy gives the map at once; the other commands ask first, with the whole figure preset for
// printing and the map alone otherwise. Cancelling the question gives no picture.
std::optional<Picture> PowerMapWindow::PictureFor(PictureCommand command) {
    // The picture's marker is the graph's: back in place if a drag holds it.
    if (dragMarker_->Shown() && circuit_) {
        EndDragView();
        UpdateMarkers();
        // Immediate, since Copy makes its picture within this same call, before a queued replot
        // could run.
        map_.plot->replot(QCustomPlot::rpImmediateRefresh);
    }
    if (command == PictureCommand::Copy)
        return MapPicture();
    const bool print = command == PictureCommand::Print;
    const auto kind = AskPictureKind(this, print ? tr("Stampa") : tr("Salva immagine"),
                                     print ? MapPictureKind::WholeFigure : MapPictureKind::Map);
    if (!kind)
        return std::nullopt;
    return *kind == MapPictureKind::WholeFigure ? FigurePicture() : MapPicture();
}

Picture PowerMapWindow::MapPicture() const {
    // The function reads circuit_ when it is called, not when it is made, and gives nothing while
    // a message is shown. It captures this, so it must not be called once the window is gone.
    Picture picture = MapPlotPicture(*map_.plot, *map_.layer, [this]() -> std::optional<Generator> {
        if (!circuit_)
            return std::nullopt;
        return circuit_->generator;
    });
    picture.baseName = tr("mappa-della-potenza");
    if (circuit_)
        picture.caption = CaptionText(*circuit_, session_.LastRun());
    return picture;
}

// Starts from MapPicture and adds the sections over RL and XL; the one against Re stays out even
// when it is shown in the window.
Picture PowerMapWindow::FigurePicture() const {
    Picture whole = WholeFigurePicture(MapPicture(), *sections_.rl, *sections_.xl, palette());
    whole.baseName = tr("figura-della-potenza");
    return whole;
}

} // namespace potmax
