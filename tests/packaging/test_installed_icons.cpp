// The icon theme receives the same drawing as the windows.
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QXmlStreamReader>

#include "ui/common/AppIcon.h"

namespace {

// For the size 32x32 and .png the defaults give share/icons/hicolor/32x32/apps/ and the program's
// id, below the installation prefix.
QString ThemeFile(const QString& size, const QString& extension,
                  const QString& context = QStringLiteral("apps"),
                  const QString& name = QStringLiteral(POTMAX_APP_ID)) {
    return qEnvironmentVariable("POTMAX_INSTALL_PREFIX") + QStringLiteral("/share/icons/hicolor/") +
           size + QLatin1Char('/') + context + QLatin1Char('/') + name + extension;
}

// The icon of a MIME type is named after the type, with a dash for the slash.
const QString kCircuitIcon = QStringLiteral("application-x-potmax-circuit");

// The pixel at (x, y) of a 32 × 32 drawing, on a side × side image.
QRgb At(const QImage& image, double x, double y) {
    // The width scales both axes, so the image must be square. On 256 pixels x = 25.7 becomes
    // 205.6 and is cut to column 205; coordinates have to stay below 32.
    const int side = image.width();
    return image.pixel(int(x * side / 32), int(y * side / 32));
}

} // namespace

class TestInstalledIcons : public QObject {
    Q_OBJECT
private slots:
    // When this fails, Qt Test runs none of the other tests, whose paths would otherwise start at
    // the root directory.
    void initTestCase() { QVERIFY(!qEnvironmentVariableIsEmpty("POTMAX_INSTALL_PREFIX")); }

    void pixelsMatchTheWindowIcon_data() {
        QTest::addColumn<int>("side");
        QTest::newRow("16") << 16;
        QTest::newRow("32") << 32;
    }

    void pixelsMatchTheWindowIcon() {
        QFETCH(int, side);
        const QString size = QStringLiteral("%1x%1").arg(side);
        QImage installed(ThemeFile(size, QStringLiteral(".png")), "PNG");
        QVERIFY2(!installed.isNull(), qPrintable(ThemeFile(size, QStringLiteral(".png"))));
        const QImage window = potmax::AppIcon()
                                  .pixmap(QSize(side, side))
                                  .toImage()
                                  .convertToFormat(QImage::Format_ARGB32);
        // Images of different pixel formats compare as unequal even when they look the same, hence
        // the conversion on both sides.
        QCOMPARE(installed.convertToFormat(QImage::Format_ARGB32), window);
    }

    void largeIconsAreSquareAndDrawn_data() {
        QTest::addColumn<int>("side");
        for (int side : {48, 64, 128, 256})
            QTest::newRow(qPrintable(QString::number(side))) << side;
    }

    // Rendered from the scalable drawing at each size.
    void largeIconsAreSquareAndDrawn() {
        QFETCH(int, side);
        const QString size = QStringLiteral("%1x%1").arg(side);
        QImage image(ThemeFile(size, QStringLiteral(".png")), "PNG");
        // Also catches a file that is missing or unreadable, as a null image has size 0 × 0.
        QCOMPARE(image.size(), QSize(side, side));
        image = image.convertToFormat(QImage::Format_ARGB32);
        // The corner must be fully transparent, so an opaque background fails.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        // The nozzle's red at the place it has in the small drawings (column 25 of 32).
        const QRgb nozzle = At(image, 25.7, 14.2);
        // Ranges rather than one exact colour, because scaling may blend a pixel with its
        // neighbours.
        QVERIFY2(qRed(nozzle) >= 0xAA && qGreen(nozzle) < 0x60 && qBlue(nozzle) < 0x60,
                 qPrintable(QString::number(nozzle, 16)));
        // The display's cyan.
        const QRgb display = At(image, 9.5, 10.2);
        QVERIFY2(qRed(display) < 0x60 && qGreen(display) >= 0xAA && qBlue(display) >= 0xAA,
                 qPrintable(QString::number(display, 16)));
    }

    void circuitFileIcons_data() {
        QTest::addColumn<int>("side");
        for (int side : {16, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QString::number(side))) << side;
    }

    // A sheet with the circuit on it: white paper, the red load, the margin clear.
    void circuitFileIcons() {
        QFETCH(int, side);
        const QString size = QStringLiteral("%1x%1").arg(side);
        const QString path =
            ThemeFile(size, QStringLiteral(".png"), QStringLiteral("mimetypes"), kCircuitIcon);
        QImage image(path, "PNG");
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), QSize(side, side));
        image = image.convertToFormat(QImage::Format_ARGB32);
        // The sheet is narrower than the square, so a point near the left edge at half height is
        // clear.
        QCOMPARE(qAlpha(At(image, 1, 16)), 0);
        // The alpha bits are set before comparing, so this line checks the paper's colour alone.
        QCOMPARE(At(image, 15, 20) | 0xff000000u, 0xffffffffu);
        const QRgb load = At(image, 21.5, 18);
        QVERIFY2(qRed(load) >= 0x90 && qGreen(load) < 0x60 && qBlue(load) < 0x60,
                 qPrintable(QString::number(load, 16)));
    }

    // The directory scalable takes the place of a pixel size in the path.
    void scalableIconsAreSvg_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("program") << ThemeFile(QStringLiteral("scalable"), QStringLiteral(".svg"));
        QTest::newRow("circuit file")
            << ThemeFile(QStringLiteral("scalable"), QStringLiteral(".svg"),
                         QStringLiteral("mimetypes"), kCircuitIcon);
    }

    void scalableIconsAreSvg() {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name(), QStringLiteral("svg"));
        // The same 32 × 32 units in which At takes its coordinates.
        QCOMPARE(xml.attributes().value(QStringLiteral("viewBox")), QStringLiteral("0 0 32 32"));
        // The parser reports an error only on reaching it, so the whole file is read. The loop
        // ends after an error too, as atEnd is then true.
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    }
};

// The full application object, since icons and pixmaps need the GUI side of Qt.
QTEST_MAIN(TestInstalledIcons)
#include "test_installed_icons.moc"
