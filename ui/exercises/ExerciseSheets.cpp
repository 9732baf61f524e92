#include "ui/exercises/ExerciseSheets.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>

#include "ui/common/NumberText.h"
#include "ui/exercises/ExerciseFigure.h"
#include "ui/exercises/ExerciseTexts.h"

namespace potmax {

using exercises::Exercise;

namespace {

// Lays out a page from the top, in points.
class PageWriter {
public:
    PageWriter(QPainter& painter, double width) : p_(painter), width_(width) {}

    void Text(const QString& text, double size, bool bold = false, double after = 6) {
        QFont font = p_.font();
        font.setPixelSize(static_cast<int>(size)); // points: the painter is scaled to them
        font.setBold(bold);
        // Any letter spacing turns the ligatures off, so that "fi" is copied
        // (and found) as two letters.
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 64);
        p_.setFont(font);
        QRectF box(0, y_, width_, 10000);
        QRectF used;
        p_.drawText(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text, &used);
        y_ += used.height() + after;
    }
    void Figure(const FigureLabels& labels, double height) {
        QFont font = p_.font();
        font.setPixelSize(11);
        font.setBold(false);
        p_.setFont(font);
        PaintFigure(p_, QRectF(0, y_, width_, height), labels, FigureColours{});
        y_ += height + 12;
    }
    void Skip(double points) { y_ += points; }

private:
    QPainter& p_;
    double width_;
    double y_ = 0;
};

} // namespace

QString ExerciseSheets::Title(exercises::KindChoice kind) {
    return tr("Schede degli esercizi (%1)").arg(ExerciseTexts::KindName(kind));
}

void ExerciseSheets::Paint(QPainter& painter, QPagedPaintDevice& device,
                           const std::vector<Exercise>& sheets) {
    const QSizeF page = device.pageLayout().paintRect(QPageLayout::Point).size();
    const double scale = painter.device()->logicalDpiX() / 72.0;
    painter.save();
    painter.scale(scale, scale);
    painter.setPen(Qt::black);
    const int count = static_cast<int>(sheets.size());
    bool first = true;
    const auto newPage = [&] {
        if (!first)
            device.newPage();
        first = false;
    };

    for (int n = 0; n < count; ++n) {
        const Exercise& x = sheets[static_cast<std::size_t>(n)];
        newPage();
        PageWriter w(painter, page.width());
        w.Text(tr("Scheda %1 di %2").arg(n + 1).arg(count), 18, true, 2);
        w.Text(tr("Esercizio n. %1 · %2")
                   .arg(x.number)
                   .arg(ExerciseTexts::KindName(x.chosen) +
                        (!x.chosen ? QStringLiteral(" (%1)").arg(ExerciseTexts::KindName(x.kind))
                                   : QString())),
               11, false, 14);
        w.Text(tr("Nome e cognome: ______________________________   Classe: ________"), 11, false,
               20);
        w.Text(ExerciseTexts::Statement(x), 12, false, 12);
        w.Figure(FigureLabelsOf(x), 190);
        w.Text(tr("Risposte:"), 12, true, 10);
        for (const exercises::ExpectedAnswer& a : x.answers)
            w.Text(QStringLiteral("%1 = ____________________ %2")
                       .arg(ExerciseTexts::QuantityName(x.kind, a.quantity),
                            ExerciseTexts::Unit(a.quantity)),
                   12, false, 16);
    }
    for (int n = 0; n < count; ++n) {
        const Exercise& x = sheets[static_cast<std::size_t>(n)];
        newPage();
        PageWriter w(painter, page.width());
        w.Text(tr("Soluzione della scheda %1 (esercizio n. %2)").arg(n + 1).arg(x.number), 16, true,
               12);
        w.Text(ExerciseTexts::Statement(x), 11, false, 12);
        int step = 1;
        for (const QString& line : ExerciseTexts::SolutionSteps(x))
            w.Text(QStringLiteral("%1. %2").arg(step++).arg(line), 12, false, 8);
        w.Skip(8);
        w.Text(tr("Risultati: %1").arg(ExerciseTexts::Results(x).join(QStringLiteral(", "))), 12,
               true, 0);
    }
    painter.restore();
}

QByteArray ExerciseSheets::Pdf(const std::vector<Exercise>& sheets) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("potmax"));
        if (!sheets.empty())
            writer.setTitle(Title(sheets.front().chosen));
        QPainter painter(&writer);
        Paint(painter, writer, sheets);
    }
    return bytes;
}

} // namespace potmax
