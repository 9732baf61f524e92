// The icon theme receives the same drawing as the windows.
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QXmlStreamReader>

#include "ui/common/AppIcon.h"

namespace {

// The prefix is read from the environment at run time, while the application id is a string
// literal fixed when the test is built. The size is the folder name, such as 16x16 or scalable.
QString ThemeFile(const QString& size, const QString& extension) {
    return qEnvironmentVariable("POTMAX_INSTALL_PREFIX") + QStringLiteral("/share/icons/hicolor/") +
           size + QStringLiteral("/apps/") + QStringLiteral(POTMAX_APP_ID) + extension;
}

} // namespace

class TestInstalledIcons : public QObject {
    Q_OBJECT
private slots:
    // A failure here makes Qt Test skip the other tests; with an empty prefix the paths would
    // start at /share and could reach files of the system.
    void initTestCase() { QVERIFY(!qEnvironmentVariableIsEmpty("POTMAX_INSTALL_PREFIX")); }

    void pixelsMatchTheWindowIcon_data() {
        QTest::addColumn<int>("side");
        QTest::newRow("16") << 16;
        QTest::newRow("32") << 32;
    }

    void pixelsMatchTheWindowIcon() {
        QFETCH(int, side);
        // One arg call replaces both %1, so 16 gives 16x16.
        const QString size = QStringLiteral("%1x%1").arg(side);
        QImage installed(ThemeFile(size, QStringLiteral(".png")), "PNG");
        QVERIFY2(!installed.isNull(), qPrintable(ThemeFile(size, QStringLiteral(".png"))));
        const QImage window = potmax::AppIcon()
                                  .pixmap(QSize(side, side))
                                  .toImage()
                                  .convertToFormat(QImage::Format_ARGB32);
        // Images of different formats are unequal even when they look alike, so both sides are
        // brought to ARGB32.
        QCOMPARE(installed.convertToFormat(QImage::Format_ARGB32), window);
    }

    void largeIconIsSquareAndDrawn() {
        QImage image(ThemeFile(QStringLiteral("48x48"), QStringLiteral(".png")), "PNG");
        QCOMPARE(image.size(), QSize(48, 48));
        image = image.convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        // The nozzle's red at the place it has in the small drawings (column 25 of 32).
        const QRgb nozzle = image.pixel(25 * 48 / 32 + 1, 14 * 48 / 32);
        // A range instead of an exact red leaves room for shades that are not in the small
        // drawings.
        QVERIFY2(qRed(nozzle) >= 0xAA && qGreen(nozzle) < 0x60 && qBlue(nozzle) < 0x60,
                 qPrintable(QString::number(nozzle, 16)));
    }

    void scalableIconIsSvg() {
        QFile file(ThemeFile(QStringLiteral("scalable"), QStringLiteral(".svg")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name(), QStringLiteral("svg"));
        QCOMPARE(xml.attributes().value(QStringLiteral("viewBox")), QStringLiteral("0 0 32 32"));
        // The reader has only seen the root element so far; reading to the end brings out
        // malformed markup further down.
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    }
};

QTEST_MAIN(TestInstalledIcons)
#include "test_installed_icons.moc"
