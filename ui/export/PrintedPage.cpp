/*
 * Fits one picture and its caption onto a page and prints it. PreparePrinter has to run before
 * PrintPictureOn: the orientation and resolution it sets decide the width and height that
 * PrintPictureOn reads from the printer and passes to PaintPage as the page. PaintPage knows only
 * a painter and a rectangle, and may throw when the drawing runs out of memory; PrintPictureOn
 * turns that into a message.
 */
#include "ui/export/PrintedPage.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <new>

#include "ui/export/PictureFiles.h"

namespace potmax {

void PaintPage(QPainter& painter, const QRect& page, const Picture& picture) {
    if (picture.size.isEmpty())
        return;
    const QFontMetrics metrics(painter.font());
    // Three line heights: one of space under the picture and two for the text. With a line height
    // of 16 that is 48, the text starting 16 below the picture.
    const int captionHeight =
        picture.caption.isEmpty() || picture.captionInside ? 0 : 3 * metrics.height();
    const QSize room(page.width(), page.height() - captionHeight);
    // A 400 × 300 picture in a room of 1000 × 600 becomes 800 × 600, with 100 left free on either
    // side. A caption taller than the page makes the result empty, and nothing is drawn.
    const QSize fitted = picture.size.scaled(room, Qt::KeepAspectRatio);
    if (fitted.isEmpty())
        return;
    const QRect target(page.left() + (page.width() - fitted.width()) / 2, page.top(),
                       fitted.width(), fitted.height());

    {
        // Restored however the drawing ends (it may run out of memory).
        struct Saved {
            QPainter& painter;
            explicit Saved(QPainter& p) : painter(p) { painter.save(); }
            ~Saved() { painter.restore(); }
        } saved(painter);
        painter.translate(target.topLeft());
        painter.scale(static_cast<qreal>(target.width()) / picture.size.width(),
                      static_cast<qreal>(target.height()) / picture.size.height());
        // Set after the scaling, so in the picture's own units; the restore lifts it again, or the
        // caption below would be clipped away.
        painter.setClipRect(QRect(QPoint(0, 0), picture.size));
        if (picture.paint)
            picture.paint(painter, QRect(QPoint(0, 0), picture.size));
    }

    if (captionHeight > 0) {
        const QRect line(page.left(), target.bottom() + 1 + metrics.height(), page.width(),
                         2 * metrics.height());
        painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, picture.caption);
    }
}

void PreparePrinter(QPrinter& printer, const Picture& picture) {
    printer.setResolution(LogicalDpi());
    printer.setPageOrientation(picture.size.width() > picture.size.height()
                                   ? QPageLayout::Landscape
                                   : QPageLayout::Portrait);
    printer.setDocName(picture.baseName);
}

bool PrintPictureOn(QPrinter& printer, const Picture& picture, QString* failure) {
    const auto fail = [failure](const QString& why) {
        if (failure)
            *failure = why;
        return false;
    };
    QPainter painter;
    if (!painter.begin(&printer))
        return fail(QCoreApplication::translate("potmax::PrintedPage",
                                                "la stampa non si è potuta avviare"));
    bool painted = true;
    try {
        PaintPage(painter, QRect(0, 0, printer.width(), printer.height()), picture);
    } catch (const std::bad_alloc&) {
        // What the drawing needed at the printer's resolution could not be had.
        painted = false;
    }
    // Reached after a memory failure too, so the job is closed before any message; that failure is
    // reported ahead of one from end().
    const bool ended = painter.end();
    if (!painted)
        return fail(PictureMemoryText());
    if (!ended)
        return fail(QCoreApplication::translate("potmax::PrintedPage",
                                                "la pagina non si è potuta stampare"));
    return true;
}

} // namespace potmax
