#include "ui/map/PowerMapWindow.h"

#include <qcustomplot.h>

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QTransform>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/map/MapView.h"
#include "core/map/Viridis.h"
#include "ui/common/AppIcon.h"
#include "ui/common/MessageBox.h"
#include "ui/common/NumberText.h"
#include "ui/common/QtFreeText.h"
#include "ui/common/WindowGeometry.h"
#include "ui/export/ExportCommands.h"
#include "ui/help/HelpShortcut.h"
#include "ui/map/ConstraintTexts.h"
#include "ui/map/LessonOverlay.h"
#include "ui/map/MapLayer.h"
#include "ui/map/MapSections.h"
#include "ui/map/MapTexts.h"
#include "ui/map/PlotStyle.h"

namespace potmax {

namespace {

const QString kSettingsKey = QStringLiteral("MappaDellaPotenza/geometria");

map::MapCircuit MapCircuitOf(const LiveCircuit& c) { return {c.E, c.Re, c.Xe}; }

// Whether a grid was computed for the circuit and the k in the entries.
bool RunOfCircuit(const GridRun& run, const LiveCircuit& c) {
    return run.E == c.E && run.Re == c.Re && run.Xe == c.Xe && run.k == c.k;
}

// The device pixels of the map on a picture when they are more than the
// screen's, empty otherwise; at most about 16 million of them.
QSize FinerPixels(const QSizeF& onDevice, const QSize& screen) {
    QSizeF want(std::round(onDevice.width()), std::round(onDevice.height()));
    if (screen.isEmpty() || (want.width() <= screen.width() && want.height() <= screen.height()))
        return {};
    const double most = 16.0e6;
    if (want.width() * want.height() > most)
        want *= std::sqrt(most / (want.width() * want.height()));
    return want.toSize();
}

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
    plot_->xAxis->setLabel(QStringLiteral("RL [\u03a9]"));
    plot_->yAxis->setLabel(QStringLiteral("XL [\u03a9]"));
    plot_->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    plot_->setNoAntialiasingOnDrag(true);
    // Room for the longest tick label, so that the plot does not shift
    // under the pointer as the labels grow while zooming.
    const int label = fontMetrics().horizontalAdvance(QStringLiteral("-8,88888e+888"));
    plot_->axisRect()->setMinimumMargins(QMargins(label + 2 * fontMetrics().height(), 0, 0, 0));
    plot_->addLayer(QStringLiteral("map"), plot_->layer(QStringLiteral("grid")),
                    QCustomPlot::limAbove);
    layer_ = new MapLayer(plot_, plot_->axisRect());
    layer_->setLayer(QStringLiteral("map"));

    scale_ = new QCPColorScale(plot_);
    plot_->plotLayout()->addElement(0, 1, scale_);
    scale_->setLabel(QStringLiteral("P [W]"));
    scale_->setGradient(ViridisGradient());
    scale_->setRangeDrag(false);
    scale_->setRangeZoom(false);
    StyleAxis(*scale_->axis(), palette());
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
    const int legendHeight = std::max(22, fontMetrics().height()) + 6 + 2;
    plot_->legend->setMinimumSize(0, legendHeight);
    plot_->legend->setMaximumSize(QWIDGETSIZE_MAX, legendHeight);
    grid_->removeFromLegend(); // until a grid is on the map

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
    panel_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    panel_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    panel_->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 36);

    home_ = new QPushButton(tr("Vista iniziale"));
    home_->setObjectName(QStringLiteral("HomeView"));
    home_->setAccessibleName(tr("Vista iniziale"));
    export_ = new QPushButton(tr("Esporta dati\u2026"));
    export_->setObjectName(QStringLiteral("ExportData"));
    export_->setAccessibleName(tr("Esporta dati"));

    AddPictureActions(*this, *plot_, [this] { return MapPicture(); });

    auto* side = new QVBoxLayout;
    side->addWidget(panel_, 1);
    side->addWidget(lesson_->Controls());
    side->addWidget(home_);
    side->addWidget(export_);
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
    auto* body = new QHBoxLayout;
    body->addWidget(stack_, 1);
    body->addLayout(side);
    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("MapStatus"));
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status_->setAccessibleName(tr("Carico sotto il puntatore"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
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
        ShowMessage(MessageText(live.message));
        return;
    }
    const bool newPlane = !circuit_ || !viewSet_ || circuit_->Re != live.circuit->Re ||
                          circuit_->Xe != live.circuit->Xe || circuit_->k != live.circuit->k;
    circuit_ = live.circuit;
    if (newPlane) {
        const map::MapArea a = map::InitialArea(circuit_->Re, circuit_->Xe, circuit_->k);
        if (!map::DrawableRange(a.rlMin, a.rlMax) || !map::DrawableRange(a.xlMin, a.xlMax)) {
            viewSet_ = false;
            ShowMessage(tr("Con questi valori il piano dei carichi \u00e8 troppo "
                           "grande o troppo piccolo per essere disegnato."));
            return;
        }
        inRangeFix_ = true;
        plot_->xAxis->setRange(a.rlMin, a.rlMax);
        plot_->yAxis->setRange(a.xlMin, a.xlMax);
        inRangeFix_ = false;
        viewSet_ = true;
    }
    stack_->setCurrentIndex(0);
    UpdateMarkers();
    UpdatePanel();
    UpdateSections();
    RenderVisible();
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
    const map::MapCircuit c = MapCircuitOf(*circuit_);
    const auto pmax = map::TheoreticalMaximum(c);
    MapFrame frame = RenderMapFrame(c, {x.lower, x.upper, y.lower, y.upper}, pixels, pmax);
    const double top = frame.top > 0.0 ? frame.top : 1.0;
    // Powers beyond what the plot can put on an axis (E = 1e130, or 1e-160)
    // would leave the scale and the sections of the last circuit on screen.
    if (!QCPRange::validRange(0.0, top * 1.25) ||
        (pmax && !QCPRange::validRange(0.0, *pmax * 1.25))) {
        ShowMessage(tr(kPowersOutOfScale.toUtf8().constData()));
        return;
    }
    scale_->setDataRange(QCPRange(0.0, top));
    scaleWidget_->setAccessibleDescription(tr("da 0 a %1 W").arg(GeneralText(top, 6)));
    layer_->SetFrame(std::move(frame));
    plot_->replot(QCustomPlot::rpQueuedRefresh);
}

void PowerMapWindow::UpdateMarkers() {
    const map::MapCircuit c = MapCircuitOf(*circuit_);
    theory_->data()->clear();
    if (map::TheoreticalMaximum(c))
        theory_->addData(circuit_->Re, -circuit_->Xe);
    grid_->data()->clear();
    const auto& run = session_.LastRun();
    const bool gridHere = run && RunOfCircuit(*run, *circuit_);
    if (gridHere)
        grid_->addData(run->RLott, run->XLott);
    if (gridHere)
        grid_->addToLegend();
    else
        grid_->removeFromLegend();
    load_->data()->clear();
    load_->addData(circuit_->RL, circuit_->XL);
    lesson_->ShowOnMap(*circuit_, session_.LastRun());
    // Their pens reach a pixel or two past their size.
    std::vector<MarkerSpot> spots = {{QPointF(circuit_->RL, circuit_->XL), 18.0}};
    if (map::TheoreticalMaximum(c))
        spots.push_back({QPointF(circuit_->Re, -circuit_->Xe), 20.0});
    if (gridHere)
        spots.push_back({QPointF(run->RLott, run->XLott), 15.0});
    if (const auto optimum = lesson_->OptimumOnMap())
        spots.push_back({*optimum, 20.0});
    layer_->SetMarkers(std::move(spots));
}

void PowerMapWindow::UpdatePanel() {
    const map::MapFigures f = map::ComputeMapFigures(MapCircuitOf(*circuit_), circuit_->RL,
                                                     circuit_->XL, session_.LastRun());
    const QString text =
        PanelText(*circuit_, f, session_.LastRun()) + QStringLiteral("\n\n") +
        ConstrainedOptimaText(MapCircuitOf(*circuit_), circuit_->RL, circuit_->XL) +
        QStringLiteral("\n\n") + lesson_->DotsTip();
    if (panel_->toPlainText() != text)
        panel_->setPlainText(text);
    panel_->setAccessibleDescription(text);
}

void PowerMapWindow::UpdateSections() {
    const map::MapCircuit c = MapCircuitOf(*circuit_);
    ShowSection(*sectionRL_, c, SectionAxis::RL, plot_->xAxis->range());
    ShowSection(*sectionXL_, c, SectionAxis::XL, plot_->yAxis->range());
    lesson_->ShowOnSection(*circuit_);
}

void PowerMapWindow::ResetView() {
    viewSet_ = false;
    Refresh();
}

void PowerMapWindow::KeepDrawable(QCPRange& range, const QCPRange& previous, bool horizontal) {
    if (inRangeFix_)
        return;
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
    if (!circuit_ || !plot_->axisRect()->rect().contains(at)) {
        status_->clear();
        return;
    }
    // The centre of the pixel under the pointer.
    const double RL = plot_->xAxis->pixelToCoord(at.x() + 0.5);
    const double XL = plot_->yAxis->pixelToCoord(at.y() + 0.5);
    const QString text = PointerText(MapCircuitOf(*circuit_), RL, XL);
    status_->setText(text);
    plot_->setAccessibleDescription(text);
}

void PowerMapWindow::ExportData() { ExportGridData(this, session_.State(), session_.LastRun()); }

void PowerMapWindow::PlaceScaleWidget() { scaleWidget_->setGeometry(scale_->outerRect()); }

Picture PowerMapWindow::MapPicture() const {
    Picture picture;
    picture.size = plot_->size();
    picture.baseName = tr("mappa-della-potenza");
    if (circuit_)
        picture.caption = CaptionText(*circuit_, session_.LastRun());
    QCustomPlot* plot = plot_;
    picture.paint = [this, plot](QPainter& painter, const QRect& target) {
        QTransform onDevice = QTransform::fromTranslate(target.left(), target.top());
        onDevice.scale(double(target.width()) / plot->width(),
                       double(target.height()) / plot->height());
        onDevice *= painter.deviceTransform();
        // On a device finer than the screen (a 4x image, a page) the colours
        // are computed for its pixels, not enlarged from the screen's.
        const MapFrame screen = layer_->Frame();
        const QSize pixels = FinerPixels(onDevice.mapRect(QRectF(plot->axisRect()->rect())).size(),
                                         screen.image.size());
        if (circuit_ && !pixels.isEmpty()) {
            MapFrame fine = screen;
            fine.image = RenderMapImage(MapCircuitOf(*circuit_), screen.area, pixels,
                                        screen.top > 0.0 ? screen.top : 1.0);
            layer_->SetFrame(std::move(fine));
        }
        // Recorded at the plot's size, then laid onto the target.
        QPicture recorded;
        {
            QCPPainter recorder(&recorded);
            plot->toPainter(&recorder, plot->width(), plot->height());
        }
        layer_->SetFrame(screen);
        painter.save();
        painter.translate(target.topLeft());
        painter.scale(double(target.width()) / plot->width(),
                      double(target.height()) / plot->height());
        painter.drawPicture(0, 0, recorded);
        painter.restore();
    };
    return picture;
}

} // namespace potmax
