#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <functional>
#include <vector>

#include "core/exercises/Exercise.h"
#include "core/units/SignificantDigits.h"

namespace potmax {

// Exercise sheets for a class: one exercise a page, numbered, with a line for
// the name and one for each answer, then the solutions, one a page.
class ExerciseSheets {
    Q_DECLARE_TR_FUNCTIONS(ExerciseSheets)
public:
    // Paints every page on device, which painter is open on; the solutions
    // in the digits given.
    static void Paint(QPainter& painter, QPagedPaintDevice& device,
                      const std::vector<exercises::Exercise>& sheets,
                      int digits = units::kDefaultDigits);

    // The sheets as a PDF document, A4, texts as text.
    static QByteArray Pdf(const std::vector<exercises::Exercise>& sheets,
                          int digits = units::kDefaultDigits);

    // "Schede degli esercizi (libero)", the document's title.
    static QString Title(exercises::KindChoice kind, const exercises::ExerciseForm& form = {});

    // "misto (angolo fisso)": the choice, and the kind drawn where mixed.
    static QString KindLine(const exercises::Exercise& x);
    // "RL = ____________________ Ω", a line to fill in.
    static QString AnswerLine(const exercises::Exercise& x, const exercises::ExpectedAnswer& a);

    // A PDF document, A4, of the pages paint draws.
    static QByteArray PdfOf(const QString& title,
                            const std::function<void(QPainter&, QPdfWriter&)>& paint);
};

} // namespace potmax
