#pragma once

#include <QPainter>
#include <QPrinter>
#include <QRect>
#include <QString>

#include "ui/export/Picture.h"

namespace potmax {

// A printed page: the picture as large as the page allows, keeping its
// shape, at the top and centred, its caption line under it. page is in
// painter coordinates, which follow LogicalDpi().
void PaintPage(QPainter& painter, const QRect& page, const Picture& picture);

// Sets printer up for the picture (orientation, resolution, document name).
void PreparePrinter(QPrinter& printer, const Picture& picture);

// One page with the picture on printer; false when the printer would not
// start or the page could not be drawn, with the reason in *failure.
bool PrintPictureOn(QPrinter& printer, const Picture& picture, QString* failure = nullptr);

} // namespace potmax
