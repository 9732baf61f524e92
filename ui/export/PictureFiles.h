#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include "ui/export/Picture.h"

namespace potmax {

// The kinds of file a picture is saved as, in the order the save dialog
// offers them; PNG at a multiple of the picture's size, SVG and PDF as
// vectors with their texts as text.
struct PictureFileType {
    enum class Format { Png, Svg, Pdf };
    Format format;
    int scale;      // PNG: pixels a logical pixel
    QString filter; // "PNG 2× (*.png)"
    QString suffix; // "png"
};
const QList<PictureFileType>& PictureFileTypes();

// Dots per inch of a logical pixel: that of the screen, so that the texts of
// the picture keep their size beside its lines on every device.
int LogicalDpi();

// The picture at scale device pixels a logical pixel, on white; a null image
// when it cannot be had, with the reason in *failure (memory, mostly).
QImage PictureImage(const Picture& picture, qreal scale, QString* failure = nullptr);

// The content of the file of that type, or why it could not be made: then
// failure holds the cause in Italian ("la memoria non basta per …") and
// bytes is empty.
struct EncodedPicture {
    QByteArray bytes;
    QString failure;
};
EncodedPicture EncodePicture(const Picture& picture, const PictureFileType& type);

// The causes as the messages give them.
QString PictureMemoryText(QSize pixels); // an image of that many device pixels
QString PictureMemoryText();             // a drawing of no known size

} // namespace potmax
