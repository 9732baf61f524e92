// Converts an XPM image to PNG, so that the icon theme gets the very pixels
// the windows show.
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: potmax-xpm-to-png INPUT.xpm OUTPUT.png\n", stderr);
        return 2;
    }
    QImage image;
    if (!image.load(QString::fromLocal8Bit(argv[1]), "XPM")) {
        std::fprintf(stderr, "potmax-xpm-to-png: cannot read %s\n", argv[1]);
        return 1;
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "potmax-xpm-to-png: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
