#pragma once

#include <QByteArray>
#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>

#include "core/exercises/Exercise.h"

namespace potmax {

// What the circuit figure of an exercise shows: the generator's values and
// what is given or asked of the load.
struct FigureLabels {
    QString source;    // "E = 100 V"
    QString generator; // "Ze = 47 + j33 Ω"
    QString load;      // "ZL = ?"
    QString loadNote;  // "XL = 22 Ω", or empty
    QString frequency; // "f = 50 Hz" where the exercise names components
    // The network before the terminals, drawn as its schematic in place of
    // the generator, where the exercise gives one.
    std::optional<thevenin::Network> network;
    // The figure in words, for a screen reader.
    QString Description() const;
};

FigureLabels FigureLabelsOf(const exercises::Exercise& exercise);

struct FigureColours {
    QColor ground = Qt::white;
    QColor ink = Qt::black;
    QColor wire{0, 128, 0};
};

// The figure's own size; PaintFigure scales it into any rectangle, keeping its shape.
inline constexpr QSizeF kFigureSize{540, 210};

void PaintFigure(QPainter& painter, const QRectF& target, const FigureLabels& labels,
                 const FigureColours& colours);

// The figure as a PNG image, black on white, `scale` times its own size.
QByteArray FigurePng(const FigureLabels& labels, double scale = 1.5);

// The figure on screen, in the palette's colours.
class ExerciseFigureView : public QWidget {
    Q_OBJECT
public:
    explicit ExerciseFigureView(QWidget* parent = nullptr);
    void SetLabels(const FigureLabels& labels);
    const FigureLabels& Labels() const { return labels_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FigureLabels labels_;
};

} // namespace potmax
