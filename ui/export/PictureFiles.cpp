#include "ui/export/PictureFiles.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QScreen>
#include <QSvgGenerator>

namespace potmax {

namespace {

using Format = PictureFileType::Format;

void PaintInto(QPainter& painter, const Picture& picture) {
    if (picture.paint)
        picture.paint(painter, QRect(QPoint(0, 0), picture.size));
}

QByteArray Png(const Picture& picture, int scale) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PictureImage(picture, scale).save(&buffer, "PNG");
    return bytes;
}

QByteArray Svg(const Picture& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(LogicalDpi());
    svg.setSize(picture.size);
    svg.setViewBox(QRect(QPoint(0, 0), picture.size));
    svg.setTitle(picture.baseName);
    svg.setDescription(picture.caption);
    QPainter painter(&svg);
    PaintInto(painter, picture);
    painter.end();
    // The generator gives the size in millimetres, which readers turn into
    // pixels at their own resolution; in pixels it is the window's on every one.
    const qsizetype open = bytes.indexOf("<svg");
    const qsizetype close = bytes.indexOf('>', open);
    if (open >= 0 && close > open) {
        QString head = QString::fromUtf8(bytes.mid(open, close - open));
        head.replace(QRegularExpression(QStringLiteral(R"((\s)width="[^"]*")")),
                     QStringLiteral(R"(\1width="%1")").arg(picture.size.width()));
        head.replace(QRegularExpression(QStringLiteral(R"((\s)height="[^"]*")")),
                     QStringLiteral(R"(\1height="%1")").arg(picture.size.height()));
        bytes.replace(open, close - open, head.toUtf8());
    }
    return bytes;
}

QByteArray Pdf(const Picture& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(LogicalDpi());
        const QSizeF points = QSizeF(picture.size) * (72.0 / LogicalDpi());
        pdf.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle(picture.baseName);
        pdf.setCreator(QGuiApplication::applicationName());
        QPainter painter(&pdf);
        PaintInto(painter, picture);
    }
    return bytes;
}

} // namespace

const QList<PictureFileType>& PictureFileTypes() {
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
    return screen ? qRound(screen->logicalDotsPerInch()) : 96;
}

QImage PictureImage(const Picture& picture, qreal scale) {
    QImage image(picture.size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintInto(painter, picture);
    return image;
}

QByteArray EncodePicture(const Picture& picture, const PictureFileType& type) {
    switch (type.format) {
        case Format::Png:
            return Png(picture, type.scale);
        case Format::Svg:
            return Svg(picture);
        case Format::Pdf:
            return Pdf(picture);
    }
    return {};
}

} // namespace potmax
