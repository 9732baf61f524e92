#pragma once

#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>

#include "ui/exercises/ExerciseFigure.h"

namespace potmax {

// Lays out printed pages from the top, in points (the painter scaled to
// them): texts that wrap, figures, and a new page where a block would not
// fit. Texts keep their letters apart so that "fi" is copied (and found) as
// two letters.
class PageWriter {
public:
    PageWriter(QPainter& painter, QPagedPaintDevice& device, QSizeF page);

    void Text(const QString& text, double size, bool bold = false, double after = 6);
    void Figure(const FigureLabels& labels, double height);
    void Skip(double points) { y_ += points; }

    // The height a text would take.
    double TextHeight(const QString& text, double size, bool bold = false);
    // A new page unless `height` still fits on this one.
    void Keep(double height);
    // A new page, unless nothing is on this one yet (the device opens on a
    // first page of its own).
    void NewPage();

private:
    void SetFont(double size, bool bold);

    QPainter& p_;
    QPagedPaintDevice& device_;
    QSizeF page_;
    double y_ = 0;
    bool blank_ = true; // nothing drawn on the page yet
};

} // namespace potmax
