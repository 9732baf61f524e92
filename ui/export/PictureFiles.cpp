/*
 * Renders a Picture in memory as a raster image, or as the bytes of a PNG, SVG or PDF file.
 * EncodePicture chooses the encoder, and each encoder paints at logical size through PaintedInto,
 * so the device's scale or resolution sets the fineness. Failures, including a lack of memory,
 * come back as text beside an empty result. Writing the bytes to disk is left to the caller.
 */
#include "ui/export/PictureFiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QScreen>
#include <QSvgGenerator>
#include <memory>
#include <new>

namespace potmax {

namespace {

using Format = PictureFileType::Format;

void PaintInto(QPainter& painter, const Picture& picture) {
    // A picture without a paint function draws nothing and is not an error. The target starts at
    // the origin and has the logical size for every format.
    if (picture.paint)
        picture.paint(painter, QRect(QPoint(0, 0), picture.size));
}

// PaintInto, false when the drawing ran out of memory. The painter is ended
// here and not by its destructor while the exception passes: ending a PDF
// page writes it, which must not throw during unwinding.
bool PaintedInto(QPainter& painter, const Picture& picture) {
    try {
        PaintInto(painter, picture);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

QString EncodingText(const char* format) {
    return QCoreApplication::translate("potmax::PictureFiles", "la codifica %1 non è riuscita")
        .arg(QLatin1String(format));
}

EncodedPicture Failed(const QString& why) { return {QByteArray(), why}; }

EncodedPicture Png(const Picture& picture, int scale) {
    QString why;
    const QImage image = PictureImage(picture, scale, &why);
    if (image.isNull())
        return Failed(why);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The bytes are checked as well as the return values, so an empty result counts as a failed
    // encoding.
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG") || bytes.isEmpty())
        return Failed(EncodingText("PNG"));
    return {bytes, QString()};
}

EncodedPicture Svg(const Picture& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(LogicalDpi());
    svg.setSize(picture.size);
    svg.setViewBox(QRect(QPoint(0, 0), picture.size));
    svg.setTitle(picture.baseName);
    svg.setDescription(picture.caption);
    QPainter painter;
    if (!painter.begin(&svg))
        return Failed(EncodingText("SVG"));
    const bool painted = PaintedInto(painter, picture);
    // The painter is ended before the bytes are examined, because the generator completes its
    // output at that point.
    const bool ended = painter.end();
    if (!painted)
        return Failed(PictureMemoryText());
    // The closing tag shows that the document was written to its end.
    if (!ended || !bytes.contains("</svg>"))
        return Failed(EncodingText("SVG"));
    // The generator gives the size in millimetres, which readers turn into
    // pixels at their own resolution; in pixels it is the window's on every one.
    const qsizetype open = bytes.indexOf("<svg");
    // Only the text between "<svg" and its first ">" is edited, so widths and heights of inner
    // elements stay as they are.
    const qsizetype close = bytes.indexOf('>', open);
    if (open >= 0 && close > open) {
        QString head = QString::fromUtf8(bytes.mid(open, close - open));
        // The whitespace required before the name keeps attributes such as stroke-width from
        // matching, and \1 puts it back. For a picture 800 wide, width="211.667mm" becomes
        // width="800".
        head.replace(QRegularExpression(QStringLiteral(R"((\s)width="[^"]*")")),
                     QStringLiteral(R"(\1width="%1")").arg(picture.size.width()));
        head.replace(QRegularExpression(QStringLiteral(R"((\s)height="[^"]*")")),
                     QStringLiteral(R"(\1height="%1")").arg(picture.size.height()));
        bytes.replace(open, close - open, head.toUtf8());
    }
    return {bytes, QString()};
}

EncodedPicture Pdf(const Picture& picture) {
    // On the heap: when memory runs out while the page is written, the
    // painter cannot be ended again (its destructor would throw from the same
    // place and end the program), so it and its device are let go instead.
    auto bytes = std::make_unique<QByteArray>();
    auto buffer = std::make_unique<QBuffer>(bytes.get());
    if (!buffer->open(QIODevice::WriteOnly))
        return Failed(EncodingText("PDF"));
    auto pdf = std::make_unique<QPdfWriter>(buffer.get());
    // At this resolution one painter unit is one logical pixel, so the drawing uses the same
    // coordinates as on screen.
    pdf->setResolution(LogicalDpi());
    // A point is 1/72 inch: at 96 dpi a picture 800 pixels wide gives a page of 800 × 72 / 96 =
    // 600 points. ExactMatch keeps that size from being replaced by a similar standard one.
    const QSizeF points = QSizeF(picture.size) * (72.0 / LogicalDpi());
    pdf->setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
    // Without margins the page is exactly the picture, and the painter's origin is the page
    // corner.
    pdf->setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf->setTitle(picture.baseName);
    pdf->setCreator(QGuiApplication::applicationName());
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(pdf.get()))
        return Failed(EncodingText("PDF"));
    const bool painted = PaintedInto(*painter, picture);
    bool ended = false;
    try {
        // This runs even after a failed drawing, so that the page is closed inside the try and not
        // by a destructor.
        ended = painter->end();
    } catch (const std::bad_alloc&) {
        (void)painter.release();
        (void)pdf.release();
        (void)buffer.release();
        (void)bytes.release();
        return Failed(PictureMemoryText());
    }
    // The painter goes before its device, and both go before the bytes are read, so nothing can
    // still write to them.
    painter.reset();
    pdf.reset();
    if (!painted)
        return Failed(PictureMemoryText());
    // The header and the end marker together show that the PDF is complete.
    if (!ended || !bytes->startsWith("%PDF") || !bytes->contains("%%EOF"))
        return Failed(EncodingText("PDF"));
    return {*bytes, QString()};
}

} // namespace

const QList<PictureFileType>& PictureFileTypes() {
    // The save dialog's index points into this list, so the order here is the order of its
    // filters; inserting an entry also shifts which one a fixed index proposes.
    static const QList<PictureFileType> types = {
        {Format::Png, 1, QStringLiteral("PNG 1× (*.png)"), QStringLiteral("png")},
        {Format::Png, 2, QStringLiteral("PNG 2× (*.png)"), QStringLiteral("png")},
        {Format::Png, 4, QStringLiteral("PNG 4× (*.png)"), QStringLiteral("png")},
        {Format::Svg, 1, QStringLiteral("SVG (*.svg)"), QStringLiteral("svg")},
        {Format::Pdf, 1, QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf")},
    };
    return types;
}

int LogicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, 96 dpi stands in, so the callers never divide by zero for that reason.
    return screen ? qRound(screen->logicalDotsPerInch()) : 96;
}

QString PictureMemoryText(QSize pixels) {
    const QLocale locale;
    return QCoreApplication::translate("potmax::PictureFiles",
                                       "la memoria non basta per un'immagine di %1 × %2 pixel")
        .arg(locale.toString(pixels.width()), locale.toString(pixels.height()));
}

QString PictureMemoryText() {
    return QCoreApplication::translate("potmax::PictureFiles",
                                       "la memoria non basta per disegnare l'immagine");
}

QImage PictureImage(const Picture& picture, qreal scale, QString* failure) {
    // The pixel size is the logical size times scale, rounded: 400 × 300 at 2 gives 800 × 600. A
    // size with no width or no height is refused below before an image is made.
    const QSize pixels = (QSizeF(picture.size) * scale).toSize();
    const auto fail = [&](const QString& why) {
        // Callers may pass no failure string; the null image alone then reports the failure.
        if (failure)
            *failure = why;
        return QImage();
    };
    if (pixels.isEmpty())
        return fail(QCoreApplication::translate("potmax::PictureFiles", "l'immagine è vuota"));
    try {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return fail(PictureMemoryText(pixels));
        // With the ratio set, the painter still works in logical coordinates, and the drawing
        // fills the larger image without scaling itself.
        image.setDevicePixelRatio(scale);
        // A new QImage has undefined content, so it is filled before painting; white also shows
        // wherever the drawing leaves gaps.
        image.fill(Qt::white);
        QPainter painter;
        if (!painter.begin(&image))
            return fail(PictureMemoryText(pixels));
        const bool painted = PaintedInto(painter, picture);
        // end() is called first, so the painter has let go of the image even when the drawing
        // failed.
        if (!painter.end() || !painted)
            return fail(PictureMemoryText(pixels));
        return image;
    } catch (const std::bad_alloc&) {
        // What the drawing itself needed (a finer map) could not be had.
        return fail(PictureMemoryText(pixels));
    }
}

EncodedPicture EncodePicture(const Picture& picture, const PictureFileType& type) {
    // Catches what the encoders do not handle themselves, such as a byte buffer that cannot grow.
    try {
        switch (type.format) {
            case Format::Png:
                return Png(picture, type.scale);
            case Format::Svg:
                return Svg(picture);
            case Format::Pdf:
                return Pdf(picture);
        }
    } catch (const std::bad_alloc&) {
        return Failed(PictureMemoryText());
    }
    // Reached only when format holds a value outside the three cases.
    return Failed(EncodingText("?"));
}

} // namespace potmax
