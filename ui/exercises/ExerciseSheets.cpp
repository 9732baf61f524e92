/*
 * Lays out a set of exercises as pages: first a question page for each, then a solution page for
 * each in the same order. Paint does the layout through a PageWriter on whatever paged device it
 * is given. Pdf reuses it by letting PdfOf open a painter on an A4 document in memory and call
 * back.
 */
#include "ui/exercises/ExerciseSheets.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>

#include "ui/common/NumberText.h"
#include "ui/exercises/ExerciseFigure.h"
#include "ui/exercises/ExerciseTexts.h"
#include "ui/exercises/PageWriter.h"

namespace potmax {

using exercises::Exercise;

QString ExerciseSheets::Title(exercises::KindChoice kind, const exercises::ExerciseForm& form) {
    return tr("Schede degli esercizi (%1)").arg(ExerciseTexts::KindName(kind, form));
}

void ExerciseSheets::Paint(QPainter& painter, QPagedPaintDevice& device,
                           const std::vector<Exercise>& sheets, int digits) {
    const QSizeF page = device.pageLayout().paintRect(QPageLayout::Point).size();
    // After this scaling one unit is a point: at 300 dpi the factor is 300 / 72, about 4.17. The
    // page size above is also taken in points, so the font sizes and gaps below hold at any
    // resolution.
    const double scale = painter.device()->logicalDpiX() / 72.0;
    painter.save();
    painter.scale(scale, scale);
    painter.setPen(Qt::black);
    const int count = static_cast<int>(sheets.size());
    PageWriter w(painter, device, page);

    for (int n = 0; n < count; ++n) {
        const Exercise& x = sheets[static_cast<std::size_t>(n)];
        w.NewPage();
        w.Text(tr("Scheda %1 di %2").arg(n + 1).arg(count), 18, true, 2);
        w.Text(tr("Esercizio n. %1 · %2").arg(x.number).arg(KindLine(x)), 11, false, 14);
        w.Text(tr("Nome e cognome: ______________________________   Classe: ________"), 11, false,
               20);
        w.Text(ExerciseTexts::Statement(x), 12, false, 12);
        w.Figure(FigureLabelsOf(x), 190);
        w.Text(tr("Risposte:"), 12, true, 10);
        for (const exercises::ExpectedAnswer& a : x.answers)
            w.Text(AnswerLine(x, a), 12, false, 16);
    }
    // The solutions need a second pass to come after all the question pages. Their headings repeat
    // the sheet and exercise numbers, which tie each one to its question.
    for (int n = 0; n < count; ++n) {
        const Exercise& x = sheets[static_cast<std::size_t>(n)];
        w.NewPage();
        w.Text(tr("Soluzione della scheda %1 (esercizio n. %2)").arg(n + 1).arg(x.number), 16, true,
               12);
        w.Text(ExerciseTexts::Statement(x), 11, false, 12);
        // Numbering restarts at 1 for each sheet.
        int step = 1;
        for (const QString& line : ExerciseTexts::SolutionSteps(x, digits))
            w.Text(QStringLiteral("%1. %2").arg(step++).arg(line), 12, false, 8);
        w.Skip(8);
        w.Text(
            tr("Risultati: %1").arg(ExerciseTexts::Results(x, digits).join(QStringLiteral(", "))),
            12, true, 0);
    }
    painter.restore();
}

// An empty choice means a mixed set, where the name alone would not tell which kind was drawn, so
// that kind follows in brackets.
QString ExerciseSheets::KindLine(const Exercise& x) {
    return ExerciseTexts::KindName(x.chosen, x.form) +
           (!x.chosen ? QStringLiteral(" (%1)").arg(ExerciseTexts::KindName(x.kind)) : QString());
}

QString ExerciseSheets::AnswerLine(const Exercise& x, const exercises::ExpectedAnswer& a) {
    return QStringLiteral("%1 = ____________________ %2")
        .arg(ExerciseTexts::QuantityName(x.kind, a), ExerciseTexts::Unit(a));
}

QByteArray ExerciseSheets::PdfOf(const QString& title,
                                 const std::function<void(QPainter&, QPdfWriter&)>& paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The painter is declared after the writer and so is destroyed first; both are gone before
        // bytes is returned. The document is completed only as they end, so returning from inside
        // this block would give an unfinished PDF.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        // Paint derives its scale from this resolution, so it must be set before the painter
        // opens.
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("potmax"));
        writer.setTitle(title);
        QPainter painter(&writer);
        paint(painter, writer);
    }
    return bytes;
}

// The title comes from the first sheet. The empty test guards front(), which is undefined on an
// empty vector; Paint then adds no pages.
QByteArray ExerciseSheets::Pdf(const std::vector<Exercise>& sheets, int digits) {
    return PdfOf(
        sheets.empty() ? QString() : Title(sheets.front().chosen, sheets.front().form),
        [&](QPainter& painter, QPdfWriter& writer) { Paint(painter, writer, sheets, digits); });
}

} // namespace potmax
