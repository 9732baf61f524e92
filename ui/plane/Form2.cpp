/*
 * Builds the fixed-size window of the power plane and turns pointer moves over the plot into
 * readings. The constructor puts the parts in place, then connects the plot's MouseMoved signal to
 * PointerMoved. That method reads the stored run when the pointer is on the newest marker's
 * centre, and otherwise the plane point with the circuit state and the generator texts; both ways
 * end in ShowReading. Until SetNewestMarker has supplied a marker and a run, moves read the plane
 * point.
 */
#include "ui/plane/Form2.h"

#include <QKeyEvent>
#include <QLabel>

#include "ui/common/AppIcon.h"
#include "ui/common/Background.h"
#include "ui/common/FittedText.h"
#include "ui/common/Fonts.h"
#include "ui/common/Twips.h"
#include "ui/export/ExportCommands.h"
#include "ui/help/HelpShortcut.h"
#include "ui/plane/DrawingSurface.h"
#include "ui/plane/LegendShape.h"

namespace potmax {

namespace {

QLabel* MakeLabel(QWidget& parent, const char* name, const QString& caption, QRect place,
                  double points, const QColor& background,
                  Qt::Alignment alignment = Qt::AlignLeft) {
    auto* label = new QLabel(caption, &parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(FormFont(points));
    label->setAlignment(alignment | Qt::AlignTop);
    SetBackground(*label, background);
    // Inside a picture box the place is counted from the inside of its border.
    if (auto* frame = qobject_cast<QFrame*>(&parent))
        place.translate(frame->contentsRect().topLeft());
    label->setGeometry(place);
    return label;
}

// A label on one of the window's own colours: its text (and border) is black
// on it whatever the desktop's colour scheme, which knows nothing of that ground.
QLabel* MakeFixedLabel(QWidget& parent, const char* name, const QString& caption, QRect place,
                       double points, const QColor& background,
                       Qt::Alignment alignment = Qt::AlignLeft) {
    QLabel* label = MakeLabel(parent, name, caption, place, points, background, alignment);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

// Calling an empty std::function would throw, so an entry that was not supplied reads as an empty
// text.
QString GeneratorText(const std::function<QString()>& entry) { return entry ? entry() : QString(); }

const QColor kGrey(224, 224, 224);
const QColor kPlot(255, 255, 192);
const QColor kWhite(255, 255, 255);
// The strip of the axis labels: the light theme's button face, black on it in every
// theme, as on the window's other fixed grounds.
const QColor kStrip(239, 239, 239);

} // namespace

// Qt::CustomizeWindowHint drops the default frame hints, so only the title, system menu and close
// button named here are asked for. The state is kept by reference and must outlive the window.
Form2::Form2(CircuitState& state, GeneratorEntries entries) :
    QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
    state_(state), entries_(std::move(entries)) {
    setObjectName(QStringLiteral("Form2"));
    // Closing also deletes the window, so whoever holds it needs a guarded pointer, as PlaneWindow
    // does with its QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("piano della potenze"));
    setWindowIcon(AppIcon());
    setFixedSize(TwipsRect(0, 0, 16440, 10125).size());
    SetBackground(*this, kGrey);

    // The order counts: the strip ends at 120 + 1215 = 1335 twips and the plot begins at 1320, and
    // of two overlapping siblings the one created later lies on top. The connection below also
    // needs picture1_ to exist.
    AddLabelStrip();
    AddPlotArea();
    AddReadout();
    AddLegend();

    connect(picture1_, &DrawingSurface::MouseMoved, this, &Form2::PointerMoved);
    InstallHelpShortcut(*this, QStringLiteral("piano"));
    AddPictureActions(*this, *picture1_, [this] { return PlotPicture(); });
}

void Form2::AddLabelStrip() {
    picture2_ = new DrawingSurface(this);
    picture2_->setObjectName(QStringLiteral("Picture2"));
    picture2_->setGeometry(TwipsRect(120, 120, 1215, 9855));
    picture2_->SetBackColor(kStrip);
    picture2_->SetForeColor(Qt::black);
    label4_ = MakeFixedLabel(*picture2_, "Label4", QStringLiteral("Label4"),
                             TwipsRect(120, 120, 855, 255), 8.25, kStrip, Qt::AlignHCenter);
    label3_ = MakeFixedLabel(*picture2_, "Label3", QStringLiteral("Label3"),
                             TwipsRect(120, 4800, 615, 255), 8.25, kStrip);
    label5_ = MakeFixedLabel(*picture2_, "Label5", QStringLiteral("Label5"),
                             TwipsRect(0, 9360, 855, 255), 8.25, kStrip);
}

void Form2::AddPlotArea() {
    picture1_ = new DrawingSurface(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setGeometry(TwipsRect(1320, 120, 11655, 9855));
    picture1_->SetBackColor(kPlot);
    // Ticks stay black on the plot's own ground, as its label's text does.
    picture1_->SetForeColor(Qt::black);
    picture1_->setAccessibleName(tr("piano delle potenze"));
    label6_ = MakeFixedLabel(*picture1_, "Label6", QStringLiteral("Label6"),
                             TwipsRect(10680, 4560, 735, 255), 8.25, kPlot);
    // "kRe" stands on the plot: the read-out goes on under it.
    label6_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Form2::AddReadout() {
    MakeFixedLabel(*this, "Label2", QStringLiteral("PL"), TwipsRect(13440, 1200, 255, 255), 9.75,
                   kGrey);
    label1_ = MakeFixedLabel(*this, "Label1", QString(), TwipsRect(13800, 1200, 1815, 375), 9.75,
                             kWhite, Qt::AlignRight);
    label1_->setFrameStyle(QFrame::Box | QFrame::Plain);
    label1_->setAccessibleName(QStringLiteral("PL"));
    MakeFixedLabel(*this, "Label8", QStringLiteral("[W]"), TwipsRect(15720, 1200, 375, 375), 9.75,
                   kGrey);
}

// The two circles share a centre: 13440 + 375 / 2 and 13560 + 135 / 2 both give 13627.5 twips
// across, and 2640 + 375 / 2 and 2760 + 135 / 2 both give 2827.5 down.
void Form2::AddLegend() {
    auto* shape3 = new LegendShape(QColor(255, 0, 0), this);
    shape3->setObjectName(QStringLiteral("Shape3"));
    shape3->setGeometry(TwipsRect(13440, 2640, 375, 375));
    auto* shape2 = new LegendShape(QColor(0, 0, 0), this);
    shape2->setObjectName(QStringLiteral("Shape2"));
    shape2->setGeometry(TwipsRect(13560, 2760, 135, 135));

    QLabel* label7 =
        MakeFixedLabel(*this, "Label7",
                       tr("Punto di massima potenza. I valori di RL e XL per cui  la potenza sul "
                          "carico risulta massima si leggono  spostando il puntatore del mouse nel "
                          "punto nero al centro del cerchietto rosso"),
                       TwipsRect(13920, 2280, 2295, 1575), 8.25, kGrey);
    label7->setWordWrap(true);
}

void Form2::keyPressEvent(QKeyEvent* event) {
    // Nothing in here takes the keyboard; Esc closes the window, as a
    // dialog's does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // With Qt::WA_DeleteOnClose the deletion is left to the event loop, so the object is still
        // alive when this handler returns.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Both values are replaced together. Without a run the marker's centre reads like the rest of the
// plane, and PlotPicture has an empty caption.
void Form2::SetNewestMarker(MarkerPoint centre, std::optional<GridRun> run) {
    newestMarker_ = centre;
    newestRun_ = std::move(run);
}

// No marker test is made here: a direct call reads the plane point even on a marker's centre. The
// generator texts are fetched on each call, so an edit counts from the next move.
void Form2::Picture1MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, float x, float y) {
    ShowReading(ReadCursor(state_, GeneratorText(entries_.E), GeneratorText(entries_.Re),
                           GeneratorText(entries_.Xe), x, y));
}

bool Form2::PointerOnNewestMarker() const {
    const QPointF at = picture1_->LastPointer();
    return newestMarker_ && newestRun_ &&
           OnMarkerCentre(picture1_->Mapping(), *newestMarker_, kMarkerCentreRadius, at.x(),
                          at.y());
}

void Form2::PointerMoved(Qt::MouseButtons button, Qt::KeyboardModifiers shift, float x, float y) {
    if (PointerOnNewestMarker())
        ShowReading(ReadMarker(*newestRun_));
    else
        Picture1MouseMove(button, shift, x, y);
}

void Form2::ShowReading(const CursorReading& reading) {
    picture1_->setToolTip(reading.toolTip);
    picture1_->setAccessibleDescription(reading.toolTip + QStringLiteral(" ; PL = ") +
                                        reading.power);
    // With a value, the box gets a text fitted to its width, while the plot's description above
    // keeps reading.power. Without one the box shows reading.power as it is, and no unit is added
    // for the screen reader.
    const QString power = reading.pl ? FittedFixedText(*reading.pl, 3, label1_->fontMetrics(),
                                                       LabelTextWidth(*label1_))
                                     : reading.power;
    label1_->setText(power);
    // A screen reader does not see the "[W]" beside the box.
    label1_->setAccessibleDescription(reading.pl ? power + QStringLiteral(" W") : power);
}

} // namespace potmax
