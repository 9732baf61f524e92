#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <vector>

#include "core/exercises/Exercise.h"

namespace potmax {

// Exercise sheets for a class: one exercise a page, numbered, with a line for
// the name and one for each answer, then the solutions, one a page.
class ExerciseSheets {
    Q_DECLARE_TR_FUNCTIONS(ExerciseSheets)
public:
    // Paints every page on device, which painter is open on.
    static void Paint(QPainter& painter, QPagedPaintDevice& device,
                      const std::vector<exercises::Exercise>& sheets);

    // The sheets as a PDF document, A4, texts as text.
    static QByteArray Pdf(const std::vector<exercises::Exercise>& sheets);

    // "Schede degli esercizi (libero)", the document's title.
    static QString Title(exercises::KindChoice kind);
};

} // namespace potmax
