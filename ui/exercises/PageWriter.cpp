/*
 * Flows texts and figures down a page, starting another when a block would cross the bottom edge.
 * Each block first asks Keep for room, is drawn at y_, and moves y_ down by its height and a gap;
 * blank_ tells whether the page still has nothing on it.
 */
#include "ui/exercises/PageWriter.h"

namespace potmax {

namespace {

constexpr int kFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

} // namespace

PageWriter::PageWriter(QPainter& painter, QPagedPaintDevice& device, QSizeF page) :
    p_(painter), device_(device), page_(page) {}

void PageWriter::SetFont(double size, bool bold) {
    QFont font = p_.font();
    font.setPixelSize(static_cast<int>(size)); // points: the painter is scaled to them
    font.setBold(bold);
    // Any letter spacing turns the ligatures off.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 64);
    p_.setFont(font);
}

double PageWriter::TextHeight(const QString& text, double size, bool bold) {
    SetFont(size, bold);
    return p_.boundingRect(QRectF(0, 0, page_.width(), 10000), kFlags, text).height();
}

void PageWriter::Text(const QString& text, double size, bool bold, double after) {
    // Keep may turn the page and reset y_, so it comes before y_ is used.
    Keep(TextHeight(text, size, bold));
    SetFont(size, bold);
    QRectF used;
    p_.drawText(QRectF(0, y_, page_.width(), 10000), kFlags, text, &used);
    y_ += used.height() + after;
    blank_ = false;
}

void PageWriter::Figure(const FigureLabels& labels, double height) {
    Keep(height);
    QFont font = p_.font();
    font.setPixelSize(11);
    font.setBold(false);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 64);
    p_.setFont(font);
    PaintFigure(p_, QRectF(0, y_, page_.width(), height), labels, FigureColours{});
    y_ += height + 12;
    blank_ = false;
}

void PageWriter::Keep(double height) {
    // On a blank page a block taller than the page is drawn all the same, as a break would gain no
    // room.
    if (!blank_ && y_ + height > page_.height())
        NewPage();
}

void PageWriter::NewPage() {
    if (blank_)
        return;
    device_.newPage();
    blank_ = true;
    y_ = 0;
}

} // namespace potmax
