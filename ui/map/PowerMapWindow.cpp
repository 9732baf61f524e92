#include "ui/map/PowerMapWindow.h"

#include <qcustomplot.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/map/MapView.h"
#include "core/map/Viridis.h"
#include "core/optimum/Optimum.h"
#include "ui/common/AppIcon.h"
#include "ui/common/NumberText.h"
#include "ui/common/PhasorsButton.h"
#include "ui/common/QtFreeText.h"
#include "ui/common/WindowGeometry.h"
#include "ui/help/HelpShortcut.h"
#include "ui/map/ConstraintTexts.h"
#include "ui/map/LessonOverlay.h"
#include "ui/map/MapLayer.h"
#include "ui/map/MapPictures.h"
#include "ui/map/MapSections.h"
#include "ui/map/MapTexts.h"
#include "ui/map/MapTicker.h"
#include "ui/map/PictureChoice.h"
#include "ui/map/PlotStyle.h"

namespace potmax {

namespace {

const QString kSettingsKey = QStringLiteral("MappaDellaPotenza/geometria");
const QString kSameScaleKey = QStringLiteral("MappaDellaPotenza/stessaScala");
const QString kColoursKey = QStringLiteral("MappaDellaPotenza/colori");

// The smallest plot area that still reads as a map.
constexpr int kLeastMapWidth = 360;
constexpr int kLeastMapHeight = 280;

map::MapArea AreaOf(const QCPRange& x, const QCPRange& y) {
    return {x.lower, x.upper, y.lower, y.upper};
}

// A unit never left alone at the start of a wrapped line.
QString KeepUnitsWithNumbers(QString text) {
    static const QRegularExpression beforeUnit(QStringLiteral(" (?=(Ω|W|%|Veff)(\\W|$))"));
    return text.replace(beforeUnit, QStringLiteral("\u00a0"));
}

bool Drawable(const map::MapArea& a) {
    return map::DrawableRange(a.rlMin, a.rlMax) && map::DrawableRange(a.xlMin, a.xlMax);
}

// Differs by more than the rounding of the sums that made it.
bool Moved(double a, double b, double size) { return std::fabs(a - b) > 1e-9 * size; }

// The theoretical optimum as a white ring between black edges: it reads on
// every colour of the map and on a legend in a light or a dark theme. The path
// is in scatter units, 6 of them to the marker's size.
QCPScatterStyle OptimumRing(double size) {
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addEllipse(QPointF(0, 0), 3.75, 3.75);
    ring.addEllipse(QPointF(0, 0), 2.65, 2.65);
    QPen edge(QColor(0, 0, 0), 1.0);
    edge.setCosmetic(true);
    return QCPScatterStyle(ring, edge, QColor(255, 255, 255), size);
}

QCPGraph* AddMarker(QCustomPlot* plot, const QString& name, QCPScatterStyle::ScatterShape shape,
                    const QColor& colour, double size) {
    QCPGraph* g = plot->addGraph();
    g->setName(name);
    g->setLineStyle(QCPGraph::lsNone);
    g->setScatterStyle(QCPScatterStyle(shape, QPen(colour, 2.0), Qt::NoBrush, size));
    g->setAntialiasedScatters(false);
    g->setSelectable(QCP::stNone);
    return g;
}

} // namespace

PowerMapWindow::PowerMapWindow(Session& session, QWidget* parent) :
    QWidget(parent, Qt::Window), session_(session) {
    setObjectName(QStringLiteral("PowerMap"));
    setWindowTitle(tr("Mappa della potenza"));
    setWindowIcon(AppIcon());
    setAttribute(Qt::WA_DeleteOnClose);

    plot_ = new QCustomPlot;
    plot_->setObjectName(QStringLiteral("MapPlot"));
    plot_->setAccessibleName(tr("Mappa della potenza sul carico"));
    StylePlot(*plot_, palette());
    UseMapTicker(*plot_);
    plot_->xAxis->setLabel(QStringLiteral("RL [Ω]"));
    plot_->yAxis->setLabel(QStringLiteral("XL [Ω]"));
    plot_->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    plot_->setNoAntialiasingOnDrag(true);
    plot_->installEventFilter(this);
    // Room for a long tick label, so that the plot does not shift under the
    // pointer as the labels grow while zooming; above, for half of the top one.
    const int label = fontMetrics().horizontalAdvance(QStringLiteral("−8,888888·10⁸"));
    const int line = fontMetrics().height();
    plot_->axisRect()->setMinimumMargins(QMargins(label + 2 * line, line, line / 2, 0));
    plot_->addLayer(QStringLiteral("map"), plot_->layer(QStringLiteral("grid")),
                    QCustomPlot::limAbove);
    layer_ = new MapLayer(plot_, plot_->axisRect());
    layer_->setLayer(QStringLiteral("map"));

    scale_ = new QCPColorScale(plot_);
    plot_->plotLayout()->addElement(0, 1, scale_);
    // The axis on the bar's left: its title reads upwards, as the XL axis's.
    scale_->setType(QCPAxis::atLeft);
    scale_->setLabel(QStringLiteral("P [W]"));
    scale_->setGradient(ViridisGradient());
    scale_->setRangeDrag(false);
    scale_->setRangeZoom(false);
    StyleAxis(*scale_->axis(), palette());
    scale_->axis()->setTicker(QSharedPointer<QCPAxisTicker>(new MapTicker));
    auto* group = new QCPMarginGroup(plot_);
    plot_->axisRect()->setMarginGroup(QCP::msBottom | QCP::msTop, group);
    scale_->setMarginGroup(QCP::msBottom | QCP::msTop, group);
    scaleWidget_ = new QWidget(plot_);
    scaleWidget_->setObjectName(QStringLiteral("ColourScale"));
    scaleWidget_->setAccessibleName(tr("Scala dei colori, P [W]"));
    scaleWidget_->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The grid's square last, on top: it is the smallest and meets the
    // others at the optimum.
    theory_ =
        AddMarker(plot_, tr("Ottimo teorico"), QCPScatterStyle::ssCircle, QColor(0, 0, 0), 16);
    theory_->setScatterStyle(OptimumRing(16));
    load_ = AddMarker(plot_, tr("Carico"), QCPScatterStyle::ssTriangle, QColor(255, 0, 200), 14);
    grid_ = AddMarker(plot_, tr("Ottimo della griglia"), QCPScatterStyle::ssSquare,
                      QColor(230, 30, 30), 11);
    lesson_ = new LessonOverlay(plot_, layer_, this);
    // The legend in a row of its own under the plot: over the map it would
    // hide loads and labels.
    plot_->legend->setVisible(true);
    StyleLegend(*plot_->legend, palette());
    plot_->legend->setIconSize(32, 22); // room for the optimum's ring
    plot_->axisRect()->insetLayout()->take(plot_->legend);
    plot_->plotLayout()->addElement(1, 0, plot_->legend);
    plot_->plotLayout()->setRowStretchFactor(1, 0.001);
    plot_->plotLayout()->setRowSpacing(0);
    plot_->legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
    plot_->legend->setMargins(QMargins(6, 3, 6, 3));
    const int legendHeight = std::max(22, line) + 6 + 2;
    plot_->legend->setMinimumSize(0, legendHeight);
    plot_->legend->setMaximumSize(QWIDGETSIZE_MAX, legendHeight);
    grid_->removeFromLegend(); // until a grid is on the map
    // The map keeps its least size; the margins round it (the axes', the
    // scale's, the legend's) are measured once laid out.
    plot_->setMinimumSize(kLeastMapWidth + label + 2 * line + 6 * line,
                          kLeastMapHeight + 6 * line + legendHeight);

    sectionRL_ = NewSectionPlot(palette(), tr("Sezione: P in funzione di RL"));
    sectionRL_->setObjectName(QStringLiteral("SectionRL"));
    sectionXL_ = NewSectionPlot(palette(), tr("Sezione: P in funzione di XL"));
    sectionXL_->setObjectName(QStringLiteral("SectionXL"));
    lesson_->SetSection(sectionRL_);

    auto* sections = new QWidget;
    auto* sectionRow = new QHBoxLayout(sections);
    sectionRow->setContentsMargins(0, 0, 0, 0);
    sectionRow->addWidget(sectionRL_);
    sectionRow->addWidget(sectionXL_);
    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(plot_);
    split->addWidget(sections);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    split->setChildrenCollapsible(false);

    message_ = new QLabel;
    message_->setObjectName(QStringLiteral("MapMessage"));
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    stack_ = new QStackedWidget;
    stack_->addWidget(split);
    stack_->addWidget(message_);

    panel_ = new QPlainTextEdit;
    panel_->setObjectName(QStringLiteral("MapPanel"));
    panel_->setAccessibleName(tr("Valori della mappa"));
    panel_->setReadOnly(true);
    // Selectable by the mouse, with no caret: nothing here is typed.
    panel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    panel_->setCursorWidth(0);
    panel_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    panel_->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 20);
    panel_->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* copy = new QAction(tr("Copia"), panel_);
    copy->setObjectName(QStringLiteral("CopyPanelAction"));
    connect(copy, &QAction::triggered, panel_, &QPlainTextEdit::copy);
    panel_->addAction(copy);
    auto* exact = new QAction(tr("Copia valori esatti"), panel_);
    exact->setObjectName(QStringLiteral("CopyExactAction"));
    connect(exact, &QAction::triggered, this, &PowerMapWindow::CopyExactValues);
    panel_->addAction(exact);

    QSettings settings;
    sameScale_ = new QCheckBox(tr("Stessa scala"));
    sameScale_->setObjectName(QStringLiteral("SameScale"));
    sameScale_->setAccessibleName(tr("Stessa scala su RL e XL"));
    sameScale_->setToolTip(tr("Un ohm ha la stessa lunghezza sui due assi: le linee di uguale "
                              "potenza sono cerchi"));
    sameScale_->setChecked(settings.value(kSameScaleKey, true).toBool());
    colours_ = new QComboBox;
    colours_->setObjectName(QStringLiteral("Colours"));
    colours_->setAccessibleName(tr("Colori"));
    colours_->addItem(tr("fino a Pmax"));
    colours_->addItem(tr("fino al massimo visibile"));
    colours_->setCurrentIndex(std::clamp(settings.value(kColoursKey, 0).toInt(), 0, 1));
    // Narrower than its longest choice, which it shows whole when open.
    colours_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    colours_->setMinimumContentsLength(8);
    auto* coloursLabel = new QLabel(tr("Colori:"));
    coloursLabel->setBuddy(colours_);
    auto* coloursRow = new QHBoxLayout;
    coloursRow->addWidget(coloursLabel);
    coloursRow->addWidget(colours_, 1);

    home_ = new QPushButton(tr("Vista iniziale"));
    home_->setObjectName(QStringLiteral("HomeView"));
    home_->setAccessibleName(tr("Vista iniziale"));
    export_ = new QPushButton(tr("Esporta dati…"));
    export_->setObjectName(QStringLiteral("ExportData"));
    export_->setAccessibleName(tr("Esporta dati"));

    AddPictureActions(*this, *plot_,
                      [this](PictureCommand command) { return PictureFor(command); });

    auto* sideColumn = new QWidget;
    sideColumn->setObjectName(QStringLiteral("MapSide"));
    auto* side = new QVBoxLayout(sideColumn);
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(panel_, 1);
    side->addWidget(sameScale_);
    side->addLayout(coloursRow);
    side->addWidget(lesson_->Controls());
    side->addWidget(home_);
    side->addWidget(export_);
    side->addWidget(NewPhasorsButton(*this, session_));
    // The picture commands, in sight: the same actions as their keys and the
    // plot's context menu.
    for (const auto& [action, name, spoken] :
         {std::tuple{"SavePictureAction", "SavePicture", QT_TR_NOOP("Salva immagine")},
          std::tuple{"PrintPictureAction", "PrintPicture", QT_TR_NOOP("Stampa")},
          std::tuple{"CopyPictureAction", "CopyPicture", QT_TR_NOOP("Copia immagine")}}) {
        QAction* command = findChild<QAction*>(QLatin1String(action), Qt::FindDirectChildrenOnly);
        auto* button = new QPushButton(command->text());
        button->setObjectName(QLatin1String(name));
        button->setAccessibleName(tr(spoken));
        button->setToolTip(QStringLiteral("%1 (%2)").arg(
            command->text(), command->shortcut().toString(QKeySequence::NativeText)));
        connect(button, &QPushButton::clicked, command, &QAction::trigger);
        side->addWidget(button);
    }
    // The side column gives way first: the map keeps its least size.
    auto* body = new QSplitter(Qt::Horizontal);
    body->setObjectName(QStringLiteral("MapBody"));
    body->addWidget(stack_);
    body->addWidget(sideColumn);
    body->setStretchFactor(0, 1);
    body->setStretchFactor(1, 0);
    body->setChildrenCollapsible(false);
    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("MapStatus"));
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long reading (a deep zoom's digits) wraps rather than widen the window.
    status_->setWordWrap(true);
    // Its line kept while empty: the plot does not move as the pointer
    // comes and goes.
    status_->setMinimumHeight(fontMetrics().height());
    status_->setAccessibleName(tr("Carico sotto il puntatore"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(body, 1);
    layout->addWidget(status_);

    // Where it was last time, or most of the screen.
    RestoreWindowGeometry(*this, kSettingsKey, QSize(1100, 820));

    refresh_.setSingleShot(true);
    refresh_.setInterval(0);
    connect(&refresh_, &QTimer::timeout, this, &PowerMapWindow::Refresh);
    connect(&session_, &Session::EntriesChanged, this, &PowerMapWindow::ScheduleRefresh);
    connect(&session_, &Session::GridChanged, this, &PowerMapWindow::ScheduleRefresh);
    connect(plot_->xAxis, qOverload<const QCPRange&, const QCPRange&>(&QCPAxis::rangeChanged), this,
            [this](QCPRange range, const QCPRange& old) { KeepDrawable(range, old, true); });
    connect(plot_->yAxis, qOverload<const QCPRange&, const QCPRange&>(&QCPAxis::rangeChanged), this,
            [this](QCPRange range, const QCPRange& old) { KeepDrawable(range, old, false); });
    connect(plot_, &QCustomPlot::afterLayout, this, [this] {
        PlaceScaleWidget();
        KeepLeastMapSize();
        FitView();
        const QSize want = plot_->axisRect()->rect().size() * plot_->bufferDevicePixelRatio();
        if (circuit_ && layer_->Frame().image.size() != want)
            ScheduleRefresh();
    });
    connect(plot_, &QCustomPlot::mouseMove, this,
            [this](QMouseEvent* event) { PointerMoved(event->position().toPoint()); });
    connect(plot_, &QCustomPlot::mouseDoubleClick, this, &PowerMapWindow::ResetView);
    connect(home_, &QPushButton::clicked, this, &PowerMapWindow::ResetView);
    connect(lesson_, &LessonOverlay::ChoiceChanged, this, &PowerMapWindow::ScheduleRefresh);
    connect(export_, &QPushButton::clicked, this, &PowerMapWindow::ExportData);
    connect(sameScale_, &QCheckBox::toggled, this, &PowerMapWindow::SameScaleToggled);
    connect(colours_, &QComboBox::currentIndexChanged, this, &PowerMapWindow::ColoursChosen);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    InstallHelpShortcut(*this, QStringLiteral("mappa"));

    Refresh();
}

PowerMapWindow::~PowerMapWindow() = default;

void PowerMapWindow::closeEvent(QCloseEvent* event) {
    SaveWindowGeometry(*this, kSettingsKey);
    QWidget::closeEvent(event);
}

bool PowerMapWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == plot_ && event->type() == QEvent::Leave) {
        pointer_.reset();
        UpdateStatus();
    }
    return QWidget::eventFilter(watched, event);
}

void PowerMapWindow::ScheduleRefresh() { refresh_.start(); }

void PowerMapWindow::ShowMessage(const QString& text) {
    circuit_.reset();
    layer_->Clear();
    message_->setText(text);
    message_->setAccessibleName(text);
    stack_->setCurrentWidget(message_);
    status_->clear();
}

const QString PowerMapWindow::kPowersOutOfScale = QString::fromUtf8(
    QT_TRANSLATE_NOOP("potmax::PowerMapWindow",
                      "Con questi valori le potenze sono troppo grandi o troppo piccole per "
                      "essere disegnate."));

void PowerMapWindow::Refresh() {
    refresh_.stop();
    const LiveResult live = ReadLiveCircuit(session_.Entries());
    if (!live.circuit) {
        // No figure of the text before: the panel says what the map says.
        const QString text = MessageText(live.message);
        ShowMessage(text);
        panel_->setPlainText(text);
        panel_->setAccessibleDescription(text);
        return;
    }
    const bool newPlane = !circuit_ || !viewSet_ ||
                          circuit_->generator.Re != live.circuit->generator.Re ||
                          circuit_->generator.Xe != live.circuit->generator.Xe ||
                          circuit_->grid.k != live.circuit->grid.k;
    circuit_ = live.circuit;
    // The panel tells the figures of these entries even when the map cannot
    // be drawn for them.
    UpdatePanel();
    if (newPlane) {
        const map::MapArea view = HomeView();
        if (!Drawable(view)) {
            viewSet_ = false;
            ShowMessage(tr("Con questi valori il piano dei carichi è troppo grande o troppo "
                           "piccolo per essere disegnato."));
            return;
        }
        SetView(view);
        viewSet_ = true;
        atHome_ = true;
    } else {
        FitView();
    }
    stack_->setCurrentIndex(0);
    UpdateMarkers();
    UpdateSections();
    RenderVisible();
    UpdateStatus();
}

void PowerMapWindow::RenderVisible() {
    if (!circuit_)
        return;
    // The layout may be stale until the first replot.
    if (plot_->axisRect()->rect().isEmpty())
        plot_->replot(QCustomPlot::rpImmediateRefresh);
    const QCPRange x = plot_->xAxis->range();
    const QCPRange y = plot_->yAxis->range();
    const QSize pixels = plot_->axisRect()->rect().size() * plot_->bufferDevicePixelRatio();
    const Generator c = circuit_->generator;
    // E² past a double: every power on the map would be undefined.
    if (!std::isfinite(c.E * c.E)) {
        ShowMessage(tr(kPowersOutOfScale.toUtf8().constData()));
        return;
    }
    const auto pmax = optimum::TheoreticalMaximum(c);
    // One colour, one power: up to Pmax wherever the view goes, unless the
    // teacher asks for the largest power in view, or there is no Pmax.
    const bool toPmax = pmax && colours_->currentIndex() == 0;
    MapFrame frame =
        RenderMapFrame(c, AreaOf(x, y), pixels, pmax, toPmax ? pmax : std::optional<double>());
    const double top = frame.scaleTop;
    // Powers beyond what the plot can put on an axis (E = 1e130, or 1e-160)
    // would leave the scale and the sections of the last circuit on screen.
    if (!QCPRange::validRange(0.0, top * 1.25) ||
        (pmax && !QCPRange::validRange(0.0, *pmax * 1.25))) {
        ShowMessage(tr(kPowersOutOfScale.toUtf8().constData()));
        return;
    }
    FitTickCount(*plot_->xAxis);
    scale_->setDataRange(QCPRange(0.0, top));
    scale_->setLabel(toPmax ? QStringLiteral("P [W]") : tr("P [W], fino al massimo visibile"));
    scaleWidget_->setAccessibleDescription(tr("da 0 a %1 W").arg(ShortText(top)));
    layer_->SetFrame(std::move(frame));
    plot_->replot(QCustomPlot::rpQueuedRefresh);
}

void PowerMapWindow::UpdateMarkers() {
    const Generator c = circuit_->generator;
    theory_->data()->clear();
    if (optimum::TheoreticalMaximum(c))
        theory_->addData(c.Re, -c.Xe);
    grid_->data()->clear();
    // A grid of another circuit is told in the panel, not drawn on this map.
    const auto& run = session_.LastRun();
    const bool gridHere = run && GridOfCircuit(*run, *circuit_);
    if (gridHere)
        grid_->addData(run->optimum.RL, run->optimum.XL);
    if (gridHere)
        grid_->addToLegend();
    else
        grid_->removeFromLegend();
    load_->data()->clear();
    load_->addData(circuit_->load.RL, circuit_->load.XL);
    lesson_->ShowOnMap(*circuit_, session_.LastRun());
    // Their pens reach a pixel or two past their size.
    std::vector<MarkerSpot> spots = {{QPointF(circuit_->load.RL, circuit_->load.XL), 18.0}};
    if (optimum::TheoreticalMaximum(c))
        spots.push_back({QPointF(c.Re, -c.Xe), 20.0});
    if (gridHere)
        spots.push_back({QPointF(run->optimum.RL, run->optimum.XL), 15.0});
    if (const auto optimum = lesson_->OptimumOnMap())
        spots.push_back({*optimum, 20.0});
    layer_->SetMarkers(std::move(spots));
}

void PowerMapWindow::UpdatePanel() {
    const map::MapFigures f = map::ComputeMapFigures(*circuit_, session_.LastRun());
    const QString text =
        (PanelText({*circuit_, f, session_.LastRun(), 6}) + QStringLiteral("\n\n") +
         ConstrainedOptimaText(*circuit_, 6) + QStringLiteral("\n\n") +
         LessonOverlay::DotsTip(*circuit_, session_.LastRun()));
    // Spoken with plain spaces; shown with the units held to their numbers.
    const QString shown = KeepUnitsWithNumbers(text);
    if (panel_->toPlainText() != shown)
        panel_->setPlainText(shown);
    panel_->setAccessibleDescription(text);
}

void PowerMapWindow::CopyExactValues() {
    const LiveResult live = ReadLiveCircuit(session_.Entries());
    if (!live.circuit) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(live.message));
        return;
    }
    const map::MapFigures f = map::ComputeMapFigures(*live.circuit, session_.LastRun());
    QGuiApplication::clipboard()->setText(PanelText({*live.circuit, f, session_.LastRun(), 17}) +
                                          QStringLiteral("\n\n") +
                                          ConstrainedOptimaText(*live.circuit, 17));
}

void PowerMapWindow::UpdateSections() {
    const Generator c = circuit_->generator;
    ShowSection(*sectionRL_, c, SectionAxis::RL, plot_->xAxis->range());
    ShowSection(*sectionXL_, c, SectionAxis::XL, plot_->yAxis->range());
    lesson_->ShowOnSection(*circuit_);
}

void PowerMapWindow::UpdateStatus() {
    const QRect r = plot_->axisRect()->rect();
    if (!circuit_ || !pointer_ || !r.contains(*pointer_)) {
        status_->clear();
        plot_->setAccessibleDescription(QString());
        return;
    }
    // The centre of the pixel under the pointer, with the digits a pixel
    // of this view needs.
    const QCPRange x = plot_->xAxis->range(), y = plot_->yAxis->range();
    const double RL = plot_->xAxis->pixelToCoord(pointer_->x() + 0.5);
    const double XL = plot_->yAxis->pixelToCoord(pointer_->y() + 0.5);
    const int rlDigits =
        DigitsFor(std::max(std::fabs(x.lower), std::fabs(x.upper)), x.size() / r.width(), 6);
    const int xlDigits =
        DigitsFor(std::max(std::fabs(y.lower), std::fabs(y.upper)), y.size() / r.height(), 6);
    const QString text = PointerText(circuit_->generator, {RL, XL}, rlDigits, xlDigits);
    status_->setText(text);
    plot_->setAccessibleDescription(text);
}

map::MapArea PowerMapWindow::HomeView() const {
    const map::MapArea area =
        map::WithMargin(map::InitialArea(circuit_->generator, circuit_->grid.k), map::kViewMargin);
    const QRect r = plot_->axisRect()->rect();
    if (!sameScale_->isChecked() || r.isEmpty())
        return area;
    return map::EqualScaleView(area, r.width(), r.height());
}

void PowerMapWindow::SetView(const map::MapArea& view) {
    inRangeFix_ = true;
    plot_->xAxis->setRange(view.rlMin, view.rlMax);
    plot_->yAxis->setRange(view.xlMin, view.xlMax);
    inRangeFix_ = false;
}

void PowerMapWindow::FitView() {
    const QRect r = plot_->axisRect()->rect();
    if (!circuit_ || !viewSet_ || r.isEmpty())
        return;
    const map::MapArea now = AreaOf(plot_->xAxis->range(), plot_->yAxis->range());
    map::MapArea view = now;
    if (atHome_)
        view = HomeView();
    else if (sameScale_->isChecked())
        view = map::KeepHorizontalScale(now, r.width(), r.height());
    const double w = now.rlMax - now.rlMin, h = now.xlMax - now.xlMin;
    if (!Drawable(view) || !(Moved(view.rlMin, now.rlMin, w) || Moved(view.rlMax, now.rlMax, w) ||
                             Moved(view.xlMin, now.xlMin, h) || Moved(view.xlMax, now.xlMax, h)))
        return;
    SetView(view);
    ScheduleRefresh();
}

void PowerMapWindow::ResetView() {
    viewSet_ = false;
    Refresh();
}

void PowerMapWindow::SameScaleToggled(bool on) {
    QSettings().setValue(kSameScaleKey, on);
    ResetView();
}

void PowerMapWindow::ColoursChosen(int index) {
    QSettings().setValue(kColoursKey, index);
    ScheduleRefresh();
}

void PowerMapWindow::KeepDrawable(QCPRange& range, const QCPRange& previous, bool horizontal) {
    if (inRangeFix_)
        return;
    atHome_ = false; // zoomed or panned by the user
    QCPAxis* axis = horizontal ? plot_->xAxis : plot_->yAxis;
    if (!map::DrawableRange(range.lower, range.upper) &&
        map::DrawableRange(previous.lower, previous.upper)) {
        // Too close or too far to compute: the zoom stops where it was.
        inRangeFix_ = true;
        axis->setRange(previous);
        inRangeFix_ = false;
        return;
    }
    if (circuit_)
        ScheduleRefresh(); // the map and the sections follow within a frame
}

void PowerMapWindow::PointerMoved(const QPoint& at) {
    pointer_ = at;
    UpdateStatus();
}

void PowerMapWindow::ExportData() { ExportGridData(this, session_.State(), session_.LastRun()); }

void PowerMapWindow::PlaceScaleWidget() { scaleWidget_->setGeometry(scale_->outerRect()); }

void PowerMapWindow::KeepLeastMapSize() {
    const QRect r = plot_->axisRect()->rect();
    if (r.isEmpty())
        return;
    const QSize want = QSize(kLeastMapWidth, kLeastMapHeight) + (plot_->size() - r.size());
    if (plot_->minimumSize() != want)
        plot_->setMinimumSize(want);
}

std::optional<Picture> PowerMapWindow::PictureFor(PictureCommand command) {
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
    Picture picture = MapPlotPicture(*plot_, *layer_, [this]() -> std::optional<Generator> {
        if (!circuit_)
            return std::nullopt;
        return circuit_->generator;
    });
    picture.baseName = tr("mappa-della-potenza");
    if (circuit_)
        picture.caption = CaptionText(*circuit_, session_.LastRun());
    return picture;
}

Picture PowerMapWindow::FigurePicture() const {
    Picture whole = WholeFigurePicture(MapPicture(), *sectionRL_, *sectionXL_, palette());
    whole.baseName = QStringLiteral("figura-della-potenza");
    return whole;
}

} // namespace potmax
