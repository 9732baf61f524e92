/*
 * Lays out a class test as two documents: the students' sheets, each begun on a page of its own,
 * and the teacher's key, whose sheets run on. Both painting methods set the painter to points and
 * pass their texts from top to bottom to a PageWriter; they take any paged device, and the Pdf
 * methods run them through ExerciseSheets::PdfOf. The key matches the sheets only if both get the
 * same sheets and request.
 */
#include "ui/exercises/ClassTestPages.h"

#include <QPageLayout>

#include "core/exercises/Quantities.h"
#include "ui/common/ComponentText.h"
#include "ui/common/NumberText.h"
#include "ui/exercises/ExerciseFigure.h"
#include "ui/exercises/ExerciseSheets.h"
#include "ui/exercises/ExerciseTexts.h"
#include "ui/exercises/PageWriter.h"

namespace potmax {

using exercises::ClassSheet;
using exercises::ClassTestRequest;
using exercises::Exercise;

namespace {

// The painter in points for the page of device; restored by the caller.
QSizeF InPoints(QPainter& painter, QPagedPaintDevice& device) {
    // A point is 1/72 inch, so at 1200 dots per inch the scale is about 16.67 and a size of 11
    // means 11 points. The size returned, the area inside the margins, is in the same unit.
    const double scale = painter.device()->logicalDpiX() / 72.0;
    painter.scale(scale, scale);
    painter.setPen(Qt::black);
    return device.pageLayout().paintRect(QPageLayout::Point).size();
}

QString Utf8(std::string_view text) {
    // The length goes along because a view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString ClassTestPages::SheetsTitle() { return tr("Compito in classe"); }

QString ClassTestPages::KeyTitle() { return tr("Chiave del compito in classe"); }

QString ClassTestPages::ToleranceText(double tolerance) {
    // The tolerance is a fraction: 0.01 is written as 1. The last % has no digit after it, so arg
    // leaves it in place.
    return QStringLiteral("± %1 %").arg(GeneralText(100 * tolerance, 3));
}

QString ClassTestPages::GivenText(const Exercise& x, int digits) {
    QStringList parts;
    for (const exercises::GivenFigure& f : exercises::GivenFigures(x)) {
        const QString unit = Utf8(f.unit);
        QString value;
        // The unit picks the form: henries and farads go through ComponentValueText, and a
        // frequency is written without regard to the digits chosen.
        if (unit == QStringLiteral("H") || unit == QStringLiteral("F"))
            value = ComponentValueText(f.value, unit, digits);
        else if (unit == QStringLiteral("Hz"))
            value = GeneralText(f.value) + QStringLiteral(" Hz");
        else
            value = ShortText(f.value, digits) + QLatin1Char(' ') + unit;
        parts << QStringLiteral("%1 = %2").arg(Utf8(f.symbol), value);
    }
    return parts.join(QStringLiteral(", "));
}

QString ClassTestPages::KeyAnswerText(const Exercise& x, const exercises::ExpectedAnswer& a,
                                      double tolerance, int digits) {
    // Worked out from the unrounded value, in the digits it is printed in. For 58.31 at 1 % the
    // limits are 57.7269 and 58.8931, which rounded inward give 57.73 and 58.89.
    const exercises::KeyAnswer k = exercises::KeyAnswerOf(a.value, tolerance, digits);
    return tr("%1 = %2 %3 (accettati da %4 a %5)")
        .arg(ExerciseTexts::QuantityName(x.kind, a), ShortText(k.value, digits),
             ExerciseTexts::Unit(a), ShortText(k.low, digits), ShortText(k.high, digits));
}

void ClassTestPages::PaintSheets(QPainter& painter, QPagedPaintDevice& device,
                                 const std::vector<ClassSheet>& sheets,
                                 const ClassTestRequest& request) {
    // Has to come before InPoints: without the saved state, the next painting on this painter
    // would be scaled a second time.
    painter.save();
    PageWriter w(painter, device, InPoints(painter, device));
    for (const ClassSheet& sheet : sheets) {
        w.NewPage();
        const int count = static_cast<int>(sheet.exercises.size());
        w.Text(tr("Compito in classe · codice %1").arg(QString::fromStdString(sheet.code)), 18,
               true, 2);
        // tr fills in %n from count and picks the plural form by it; %1 and %2 are left for arg.
        w.Text(tr("%1 · %n esercizi · tolleranza %2 del valore giusto", nullptr, count)
                   .arg(ExerciseTexts::KindName(request.kind, request.form),
                        ToleranceText(request.tolerance)),
               11, false, 14);
        w.Text(tr("Nome e cognome: ______________________________   Classe: ________"), 11, false,
               18);
        int n = 0;
        for (const Exercise& x : sheet.exercises) {
            // The exercise's heading stays with its statement.
            const QString statement = ExerciseTexts::Statement(x);
            // The 40 points are for the heading; the figure and the answer lines are not counted
            // here.
            w.Keep(w.TextHeight(statement, 11) + 40);
            w.Text(tr("Esercizio %1 di %2").arg(++n).arg(count), 13, true, 4);
            w.Text(statement, 11, false, 8);
            w.Figure(FigureLabelsOf(x), 150);
            for (const exercises::ExpectedAnswer& a : x.answers)
                w.Text(ExerciseSheets::AnswerLine(x, a), 12, false, 12);
            w.Skip(10);
        }
    }
    painter.restore();
}

void ClassTestPages::PaintKey(QPainter& painter, QPagedPaintDevice& device,
                              const std::vector<ClassSheet>& sheets,
                              const ClassTestRequest& request, int digits) {
    painter.save();
    PageWriter w(painter, device, InPoints(painter, device));
    const int count = static_cast<int>(sheets.size());
    w.Text(KeyTitle(), 18, true, 4);
    // Kind, tolerance and exercises per sheet are read from the request, not from the sheets, so
    // it must be the one the sheets were made with.
    QStringList about{ExerciseTexts::KindName(request.kind, request.form),
                      tr("%n schede", nullptr, count),
                      tr("%n esercizi per scheda", nullptr, request.perSheet),
                      tr("tolleranza %1").arg(ToleranceText(request.tolerance)),
                      tr("%n cifre significative", nullptr, digits)};
    w.Text(about.join(QStringLiteral(" · ")), 11, false, 6);
    w.Text(tr("Gli intervalli sono arrotondati verso l'interno: ogni valore che vi cade è "
              "giusto."),
           10, false, 14);
    for (const ClassSheet& sheet : sheets) {
        // Keeps a code from standing alone at the foot of a page, away from its first exercise.
        w.Keep(60);
        w.Text(tr("Codice %1").arg(QString::fromStdString(sheet.code)), 13, true, 4);
        // Counts afresh for each sheet and in the order PaintSheets uses, so "2." here is
        // "Esercizio 2" on the student's sheet.
        int n = 0;
        for (const Exercise& x : sheet.exercises) {
            w.Text(QStringLiteral("%1. %2 · %3")
                       .arg(++n)
                       .arg(ExerciseSheets::KindLine(x), GivenText(x, digits)),
                   10, false, 2);
            QStringList answers;
            for (const exercises::ExpectedAnswer& a : x.answers)
                answers << KeyAnswerText(x, a, request.tolerance, digits);
            w.Text(answers.join(QStringLiteral("; ")), 10, true, 6);
        }
        w.Skip(6);
    }
    painter.restore();
}

QByteArray ClassTestPages::SheetsPdf(const std::vector<ClassSheet>& sheets,
                                     const ClassTestRequest& request) {
    // The lambda holds references to the arguments, so the painting has to be done before PdfOf
    // returns.
    return ExerciseSheets::PdfOf(SheetsTitle(), [&](QPainter& painter, QPdfWriter& writer) {
        PaintSheets(painter, writer, sheets, request);
    });
}

QByteArray ClassTestPages::KeyPdf(const std::vector<ClassSheet>& sheets,
                                  const ClassTestRequest& request, int digits) {
    return ExerciseSheets::PdfOf(KeyTitle(), [&](QPainter& painter, QPdfWriter& writer) {
        PaintKey(painter, writer, sheets, request, digits);
    });
}

} // namespace potmax
