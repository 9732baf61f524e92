// The window icon: both sizes, the VGA colours, a grey pump with a red nozzle.
#include <QIcon>
#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QSet>
#include <QTest>
#include <algorithm>

#include "ui/common/AppIcon.h"

namespace {

// The sixteen colours with alpha 255, as qRgb makes them; a pixel must therefore have full alpha
// before it is looked up here.
const QSet<QRgb> kVgaColours = {
    qRgb(0x00, 0x00, 0x00), qRgb(0x00, 0x00, 0xAA), qRgb(0x00, 0xAA, 0x00), qRgb(0x00, 0xAA, 0xAA),
    qRgb(0xAA, 0x00, 0x00), qRgb(0xAA, 0x00, 0xAA), qRgb(0xAA, 0x55, 0x00), qRgb(0xAA, 0xAA, 0xAA),
    qRgb(0x55, 0x55, 0x55), qRgb(0x55, 0x55, 0xFF), qRgb(0x55, 0xFF, 0x55), qRgb(0x55, 0xFF, 0xFF),
    qRgb(0xFF, 0x55, 0x55), qRgb(0xFF, 0x55, 0xFF), qRgb(0xFF, 0xFF, 0x55), qRgb(0xFF, 0xFF, 0xFF),
};
const QRgb kRed = qRgb(0xAA, 0x00, 0x00);
const QRgb kLightRed = qRgb(0xFF, 0x55, 0x55);

// Converted to ARGB32, which is not premultiplied, so that pixels compare directly with qRgb
// values.
QImage IconImage(int side) {
    return potmax::AppIcon()
        .pixmap(QSize(side, side))
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestAppIcon : public QObject {
    Q_OBJECT
private slots:
    void bothSizesAreDrawn() {
        const QList<QSize> sizes = potmax::AppIcon().availableSizes();
        // Compared as sets: the order of the sizes does not matter, but a missing or additional
        // size fails.
        QCOMPARE(QSet<QSize>(sizes.begin(), sizes.end()),
                 (QSet<QSize>{QSize(16, 16), QSize(32, 32)}));
    }

    void drawing_data() {
        QTest::addColumn<int>("side");
        QTest::newRow("16") << 16;
        QTest::newRow("32") << 32;
    }

    void drawing() {
        QFETCH(int, side);
        const QImage image = IconImage(side);
        // QIcon may return a pixmap smaller than the one asked for, and the loops below read up to
        // side in both directions.
        QCOMPARE(image.size(), QSize(side, side));

        // Opaque VGA colours on a transparent ground, nothing in between.
        QMap<QRgb, int> count;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const QRgb pixel = image.pixel(x, y);
                // Transparent pixels stay out of count, which so holds the drawing alone.
                if (qAlpha(pixel) == 0)
                    continue;
                QVERIFY2(qAlpha(pixel) == 255,
                         qPrintable(QStringLiteral("half-transparent at %1,%2").arg(x).arg(y)));
                QVERIFY2(kVgaColours.contains(pixel | 0xFF000000u),
                         qPrintable(QStringLiteral("colour #%1 at %2,%3 is not a VGA colour")
                                        .arg(pixel & 0xFFFFFFu, 6, 16, QLatin1Char('0'))
                                        .arg(x)
                                        .arg(y)));
                ++count[pixel];
            }
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(side - 1, 0)), 0);

        // The pump is grey: its two greys cover most of what is not outline.
        const int greys = count.value(qRgb(0xAA, 0xAA, 0xAA)) + count.value(qRgb(0x55, 0x55, 0x55));
        // Counts the opaque pixels that are not black, the greys included.
        int coloured = 0;
        for (auto it = count.cbegin(); it != count.cend(); ++it)
            if (it.key() != qRgb(0, 0, 0))
                coloured += it.value();
        // More than half must be grey: of 100 such pixels at least 51.
        QVERIFY2(2 * greys > coloured, "the pump is not mostly grey");

        // The nozzle is red and hangs to the right of the pump body.
        int leftmostRed = side;
        // The number of red pixels has to be checked as well, because leftmostRed stays at side
        // when there are none and would pass the position check by itself.
        int red = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if (image.pixel(x, y) == kRed || image.pixel(x, y) == kLightRed) {
                    ++red;
                    leftmostRed = std::min(leftmostRed, x);
                }
        // At least 8 red pixels in the small drawing and 16 in the large one.
        QVERIFY(red >= side / 2);
        // The first red column must lie beyond column 8 of 16, or 16 of 32.
        QVERIFY2(leftmostRed > side / 2, "the nozzle is not on the right-hand side");
    }
};

QTEST_MAIN(TestAppIcon)
#include "test_app_icon.moc"
