#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QWidget>

#include "core/thevenin/Thevenin.h"

namespace potmax {

struct SchematicColours {
    QColor ground = Qt::white;
    QColor ink = Qt::black;
    QColor wire{0, 128, 0};
};

// The colours of the palette's ground and text, with a wire green that reads
// on a dark ground as on a light one.
SchematicColours SchematicColoursOf(const QPalette& palette);

// The network's schematic scaled into target, keeping its shape, on any
// painter (a widget, an image, a printer).
void PaintSchematic(QPainter& painter, const QRectF& target, thevenin::Network network,
                    const SchematicColours& colours);

// Where a point of the schematic's own units lands in target, as
// PaintSchematic puts it: the terminals, to wire a load to.
QPointF SchematicPoint(const QRectF& target, QPointF point);

// The schematic on screen, in the palette's colours, with its description
// for a screen reader.
class SchematicView : public QWidget {
    Q_OBJECT
public:
    explicit SchematicView(QWidget* parent = nullptr);
    void SetNetwork(thevenin::Network network);
    thevenin::Network Network() const { return network_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    thevenin::Network network_ = thevenin::Network::Divider;
};

} // namespace potmax
