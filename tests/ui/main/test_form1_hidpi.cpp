// The main window on a screen with two device pixels to a logical one.

#include <QApplication>
#include <QImage>
#include <QtTest>
#include <memory>

#include "FormDriver.h"
#include "core/CircuitState.h"
#include "ui/main/Form1.h"

using namespace potmax;
using namespace potmax::testing;

class Form1HiDpi : public QObject, protected MainWindowFixture {
    Q_OBJECT

private slots:
    void init() { QVERIFY(OpenMainWindow()); }
    void cleanup() { CloseMainWindow(); }

    void layoutStaysInLogicalPixels() {
        QCOMPARE(form_->devicePixelRatioF(), 2.0);
        QCOMPARE(form_->size(), QSize(635, 489));
        QCOMPARE(Child<QWidget>(*form_, "Picture1")->geometry(), QRect(24, 16, 337, 241));
        const QImage image = form_->grab().toImage();
        QCOMPARE(image.size(), QSize(1270, 978));
    }

    // Drawn for the screen, not enlarged from a small image: lines keep
    // hard edges one logical pixel wide, while curves and text have
    // detail finer than a logical pixel.
    void circuitPictureIsSharp() {
        const QImage image = form_->grab().toImage();
        const QRect box = Child<QWidget>(*form_, "Picture1")->geometry();
        const QPoint inside = 2 * (box.topLeft() + QPoint(2, 2));
        for (int x = 40; x < 400; x += 40) {
            QCOMPARE(image.pixelColor(inside + QPoint(x, 0)), QColor(Qt::black));
            QCOMPARE(image.pixelColor(inside + QPoint(x, 1)), QColor(Qt::black));
            QCOMPARE(image.pixelColor(inside + QPoint(x, 2)), QColor(Qt::white));
        }
        int finer = 0;
        for (int y = inside.y(); y + 1 < 2 * box.bottom() - 4; y += 2)
            for (int x = inside.x(); x + 1 < 2 * box.right() - 4; x += 2) {
                const QRgb a = image.pixel(x, y);
                if (image.pixel(x + 1, y) != a || image.pixel(x, y + 1) != a ||
                    image.pixel(x + 1, y + 1) != a)
                    ++finer;
            }
        QVERIFY2(finer > 100, qPrintable(QString::number(finer)));
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    Form1HiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_form1_hidpi.moc"
