// Converts an icon to PNG for the icon theme: an XPM drawing pixel for pixel,
// so that the theme gets the very pixels the windows show, or an SVG drawing
// rendered at a given size.
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

namespace {

QImage Rendered(const QString& path, int side) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, side, side));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fputs("usage: potmax-icon-to-png INPUT.xpm OUTPUT.png\n"
                   "       potmax-icon-to-png INPUT.svg SIZE OUTPUT.png\n",
                   stderr);
        return 2;
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    QImage image;
    if (argc == 3) {
        image.load(input, "XPM");
    } else {
        bool ok = false;
        const int side = QByteArray(argv[2]).toInt(&ok);
        if (ok && side > 0 && side <= 1024)
            image = Rendered(input, side);
    }
    if (image.isNull()) {
        std::fprintf(stderr, "potmax-icon-to-png: cannot read %s\n", argv[1]);
        return 1;
    }
    if (!image.save(QString::fromLocal8Bit(argv[argc - 1]), "PNG")) {
        std::fprintf(stderr, "potmax-icon-to-png: cannot write %s\n", argv[argc - 1]);
        return 1;
    }
    return 0;
}
