/*
 * Turns an exercise into the labels of a circuit drawing and paints it, either as a plain loop of
 * generator and load or as a network schematic with the load on its terminals. FigureLabelsOf
 * gathers the strings, and PaintFigure lays them out in fixed units that it scales onto the
 * target, so the widget and the PNG share one layout. Coordinates in the painting code are
 * therefore figure units, not pixels. Whether the labels hold a network decides the branch both in
 * the spoken description and in the painting.
 */
#include "ui/exercises/ExerciseFigure.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <cmath>

#include "core/thevenin/Schematic.h"
#include "ui/common/NumberText.h"
#include "ui/common/OptimumText.h"
#include "ui/common/SourceSymbol.h"
#include "ui/exercises/ExerciseTexts.h"
#include "ui/thevenin/SchematicPainter.h"

namespace potmax {

namespace {

// The loop, in the figure's own units.
constexpr double kLeft = 90;
constexpr double kRight = 330;
constexpr double kTop = 40;
constexpr double kBottom = 180;

// The box is filled with the ground colour so that it hides the wire running under it. Call it
// after the wires are drawn, or they would cross the box.
void Box(QPainter& p, const QRectF& box, const FigureColours& c) {
    p.setPen(QPen(c.wire, 2));
    p.setBrush(c.ground);
    p.drawRect(box);
}

void Source(QPainter& p, QPointF centre, double radius, const FigureColours& c) {
    DrawSourceSymbol(p, centre, radius, {c.wire, c.ground, c.ink});
}

} // namespace

// A network figure returns early because FigureLabelsOf leaves the generator, note and frequency
// empty for it. In the loop figure the note and the frequency are optional, and each brings its
// own comma, so an empty one leaves no stray separator.
QString FigureLabels::Description() const {
    if (network)
        return QCoreApplication::translate("ExerciseFigure", "Circuito: %1 collegata al carico %2")
            .arg(source, load);
    QString text =
        QCoreApplication::translate("ExerciseFigure", "Circuito: generatore %1, %2, carico %3")
            .arg(source, generator, load);
    if (!loadNote.isEmpty())
        text += QStringLiteral(", ") + loadNote;
    if (!frequency.isEmpty())
        text += QStringLiteral(", ") + frequency;
    return text;
}

// Three forms are tried in order: a network, a generator in ohm, a generator by components. Each
// fills only the fields its figure needs, and the others stay empty.
FigureLabels FigureLabelsOf(const exercises::Exercise& x) {
    FigureLabels labels;
    const optimum::ConstraintCase& c = optimum::CaseOf(x.kind);
    labels.load =
        QString::fromUtf8(c.figureLoad.data(), static_cast<qsizetype>(c.figureLoad.size()));
    if (x.network) {
        labels.network = x.network->network;
        labels.source = ExerciseTexts::Network(*x.network);
        return labels;
    }
    if (!x.form.components) {
        labels.source = QStringLiteral("E = %1 V").arg(ShortText(x.generator.E));
        labels.generator =
            QStringLiteral("Ze = %1").arg(ExerciseTexts::Impedance(x.generator.Re, x.generator.Xe));
        // An empty phrase leaves loadNote empty, which Description tests before adding it.
        if (const optimum::Phrase note = c.figureNote(x.given); !note.text.empty())
            labels.loadNote = PhraseText(note);
        return labels;
    }
    // Any kind other than Inductor becomes a capacitance here, which is why the load part is
    // tested with Given() before it is passed in.
    const auto figure = [](const exercises::ExercisePart& p) {
        return optimum::Figure{p.kind == units::ComponentKind::Inductor
                                   ? optimum::Form::Inductance
                                   : optimum::Form::Capacitance,
                               p.value.Value()};
    };
    labels.source = QStringLiteral("E = %1 V").arg(ShortText(x.generator.E));
    labels.frequency = QStringLiteral("f = %1 Hz").arg(GeneralText(x.form.frequency));
    labels.generator =
        QStringLiteral("Re = %1 \u03a9, %2 = %3")
            .arg(ShortText(x.generator.Re),
                 x.sourcePart.kind == units::ComponentKind::Inductor ? QStringLiteral("Le")
                                                                     : QStringLiteral("Ce"),
                 FigureText(figure(x.sourcePart)));
    // Without a given load part the note receives a default Figure, not a capacitance made from an
    // unset part.
    const optimum::Figure part = x.loadPart.Given() ? figure(x.loadPart) : optimum::Figure{};
    if (const optimum::Phrase note = c.componentFigureNote(x.given, part); !note.text.empty())
        labels.loadNote = PhraseText(note);
    return labels;
}

QByteArray FigurePng(const FigureLabels& labels, double scale) {
    // At the default scale of 1.5 the 540 by 210 figure gives an image of 810 by 315 pixels.
    QImage image((kFigureSize * scale).toSize(), QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so it must be filled before painting.
    image.fill(Qt::white);
    {
        // The painter has a block of its own so that it has finished with the image before save
        // reads it.
        QPainter painter(&image);
        QFont font = painter.font();
        font.setPixelSize(static_cast<int>(11 * scale));
        painter.setFont(font);
        // The default colours keep the PNG independent of the application's palette.
        PaintFigure(painter, QRectF(QPointF(0, 0), kFigureSize * scale), labels, FigureColours{});
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

namespace {

// The network's schematic on the left, the load on its terminals at the right.
void PaintNetworkFigure(QPainter& p, const FigureLabels& labels, const FigureColours& c) {
    // The schematic takes the left 400 of the 540 units. SchematicPoint must be given this same
    // rectangle, or the load's wires would not meet the terminals.
    const QRectF drawing(0, 0, 400, kFigureSize.height());
    PaintSchematic(p, drawing, *labels.network, {c.ground, c.ink, c.wire});
    const QPointF a = SchematicPoint(drawing, {thevenin::kSchematicEnds, thevenin::kSchematicTop});
    const QPointF b =
        SchematicPoint(drawing, {thevenin::kSchematicEnds, thevenin::kSchematicBottom});
    const double x = 450;
    // The box is centred on x = 450, so it spans 438 to 462, with its middle halfway between the
    // two terminals.
    const QRectF load(x - 12, (a.y() + b.y()) / 2 - 22, 24, 44);
    p.setPen(QPen(c.wire, 2));
    p.setBrush(Qt::NoBrush);
    // Each wire runs level from its terminal to x = 450, then turns towards the near edge of the
    // box.
    p.drawPolyline(QPolygonF({a, QPointF(x, a.y()), QPointF(x, load.top())}));
    p.drawPolyline(QPolygonF({b, QPointF(x, b.y()), QPointF(x, load.bottom())}));
    Box(p, load, c);
    p.setPen(c.ink);
    p.drawText(
        QRectF(load.right() + 6, load.top(), kFigureSize.width() - load.right() - 6, load.height()),
        Qt::AlignLeft | Qt::AlignVCenter, labels.load);
}

} // namespace

void PaintFigure(QPainter& p, const QRectF& target, const FigureLabels& labels,
                 const FigureColours& c) {
    p.save();
    // The smaller ratio keeps the whole figure inside the target. A target of 1080 by 210 gives
    // min(2, 1) = 1, and the translation then leaves 270 units free on each side.
    const double scale =
        std::min(target.width() / kFigureSize.width(), target.height() / kFigureSize.height());
    p.translate(target.center().x() - scale * kFigureSize.width() / 2,
                target.center().y() - scale * kFigureSize.height() / 2);
    // Scaling comes after the translation, whose offsets are in the target's units and must not be
    // scaled themselves.
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    // Only the figure's own rectangle is filled; margins left by the fit are the caller's to
    // paint.
    p.fillRect(QRectF(QPointF(0, 0), kFigureSize), c.ground);
    if (labels.network) {
        PaintNetworkFigure(p, labels, c);
        // The early return needs its own restore to balance the save above.
        p.restore();
        return;
    }

    p.setPen(QPen(c.wire, 2));
    p.setBrush(Qt::NoBrush);
    // The loop is one closed rectangle, drawn first so that the boxes placed on its sides cover
    // the wire.
    p.drawRect(QRectF(kLeft, kTop, kRight - kLeft, kBottom - kTop));

    const QPointF source(kLeft, 140);
    Source(p, source, 17, c);
    // Both boxes are 44 wide and start 22 left of a side, which centres them on the wire. This one
    // ends at y = 90, clear of the source circle, whose top is at 140 - 17 = 123.
    const QRectF generator(kLeft - 22, 62, 44, 28);
    Box(p, generator, c);
    const QRectF load(kRight - 22, 90, 44, 28);
    Box(p, load, c);

    p.setPen(c.ink);
    // The load's texts start at 358 and have 540 - 330 - 30 = 180 units, so they end at 538, just
    // inside the figure.
    const double room = kFigureSize.width() - kRight - 30;
    p.drawText(QRectF(0, source.y() - 12, kLeft - 22, 24), Qt::AlignRight | Qt::AlignVCenter,
               labels.source);
    // This sits one row below the source's value; an empty frequency simply draws nothing.
    p.drawText(QRectF(0, source.y() + 12, kLeft - 22, 24), Qt::AlignRight | Qt::AlignVCenter,
               labels.frequency);
    // The text lies inside the loop, from 118 to 302, and so stops short of the load box, which
    // begins at 308.
    p.drawText(QRectF(kLeft + 28, generator.top(), kRight - kLeft - 56, generator.height()),
               Qt::AlignLeft | Qt::AlignVCenter, labels.generator);
    p.drawText(QRectF(kRight + 28, load.top() - 20, room, 24), Qt::AlignLeft | Qt::AlignVCenter,
               labels.load);
    p.drawText(QRectF(kRight + 28, load.bottom() - 4, room, 24), Qt::AlignLeft | Qt::AlignVCenter,
               labels.loadNote);
    p.restore();
}

ExerciseFigureView::ExerciseFigureView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ExerciseFigure"));
    setAccessibleName(tr("Figura del circuito"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMinimumSize(kFigureSize.toSize() * 0.8);
}

// The description is renewed with the labels so that a screen reader does not keep the previous
// circuit. The repaint is only scheduled here.
void ExerciseFigureView::SetLabels(const FigureLabels& labels) {
    labels_ = labels;
    setAccessibleDescription(labels.Description());
    update();
}

QSize ExerciseFigureView::sizeHint() const { return kFigureSize.toSize(); }

// Colours are read from the palette at each paint, so a change of theme shows at the next one.
void ExerciseFigureView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    FigureColours colours;
    colours.ground = palette().color(QPalette::Base);
    colours.ink = palette().color(QPalette::Text);
    // A green that reads on a dark ground as on a light one.
    colours.wire = colours.ground.lightness() < 128 ? QColor(90, 200, 90) : QColor(0, 128, 0);
    // The whole widget is filled because PaintFigure covers only the scaled figure and leaves the
    // margins.
    p.fillRect(rect(), colours.ground);
    PaintFigure(p, QRectF(rect()), labels_, colours);
}

} // namespace potmax
