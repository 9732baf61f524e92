// The power map opened over every kind of stored place: whatever the settings
// file holds, the window comes up whole on a screen, paints its map and keeps
// its place the next time.
#include <QDataStream>
#include <QFile>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QtTest>
#include <climits>

#include "MapDriver.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

// Puts each kind of stored place into the settings, then opens the map through the main window's
// button and checks the result. Each data row carries a function that writes its own settings;
// wholeOnScreen clears what was there, runs that function and opens the map twice. The first
// opening starts from the row's place and the second from the one kept by the first closing, so
// the two closing geometries must agree. Blob and At build the binary form of a place, while
// WriteSettingsText goes round QSettings to the file itself.
const QString kKey = QStringLiteral("MappaDellaPotenza/geometria");

// What QWidget::saveGeometry writes (format 3.0).
struct Stored {
    // The members stand in the order in which Blob writes them, and the rows fill them by
    // position, so reordering them would change what each row stores.
    QRect frame;
    QRect normal;
    qint32 screen = 0;
    quint8 maximized = 0;
    quint8 fullScreen = 0;
    qint32 screenWidth = 800;
    QRect client;
};

// Writes 66 bytes: 4 for the leading number, 2 and 2 for the version, 16 for each of the three
// rectangles, 4 for the screen, 1 for each flag and 4 for the screen width. The rows that cut the
// array short count on these sizes.
QByteArray Blob(const Stored& s, quint16 major = 3) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Pins the encoding, so the bytes do not change with the stream version of the Qt that runs
    // the test.
    out.setVersion(QDataStream::Qt_4_0);
    out << quint32(0x1D9D0CB) << major << quint16(0) << s.frame << s.normal << s.screen
        << s.maximized << s.fullScreen << s.screenWidth << s.client;
    return bytes;
}

// A plain window on screen 0: the same rectangle three times, neither maximized nor full screen.
Stored At(const QRect& r) { return {r, r, 0, 0, 0, 800, r}; }

// The settings file with the map's place written by hand, as a damaged or
// hand-edited file would have it.
void WriteSettingsText(const QByteArray& line) {
    const QString path = QSettings().fileName();
    // Cleared and synced before the file is opened, so no pending change of QSettings is written
    // over the text later. The file object closes on return, before the caller syncs again and
    // reads the text in.
    QSettings().clear();
    QSettings().sync();
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[MappaDellaPotenza]\ngeometria=" + line + "\n");
}

// One screen must hold the whole frame: a frame that straddles two screens is within neither and
// fails, even if no part of it is out of sight.
bool WholeOnAScreen(const QRect& frame) {
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(frame))
            return true;
    return false;
}

} // namespace

// QTest keeps column values in a QVariant, which needs the function type registered before
// addColumn and QFETCH name it.
Q_DECLARE_METATYPE(std::function<void()>)

class MapGeometryTest : public QObject, public MapFixture {
    Q_OBJECT
private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    // Runs after a failed row too, where the checks returned early with windows still open. The
    // settings are cleared last, so a place stored on closing does not reach the next row.
    void cleanup() {
        CloseMainWindow();
        QSettings().clear();
    }

    void wholeOnScreen_data() {
        QTest::addColumn<std::function<void()>>("store");
        // The three helpers capture their argument by value, because the functions run in
        // wholeOnScreen, after this method has returned.
        const auto blob = [](const Stored& s) {
            return std::function<void()>([s] { QSettings().setValue(kKey, Blob(s)); });
        };
        const auto value = [](const QVariant& v) {
            return std::function<void()>([v] { QSettings().setValue(kKey, v); });
        };
        const auto text = [](const QByteArray& line) {
            return std::function<void()>([line] { WriteSettingsText(line); });
        };
        QTest::newRow("nothing stored") << std::function<void()>([] {});
        QTest::newRow("fits") << blob(At(QRect(40, 30, 600, 420)));
        QTest::newRow("huge") << blob(At(QRect(0, 0, 200000, 200000)));
        QTest::newRow("larger than the screen") << blob(At(QRect(0, 0, 7000, 7000)));
        QTest::newRow("negative place") << blob(At(QRect(-5000, -3000, 600, 400)));
        QTest::newRow("title bar above the top") << blob(At(QRect(30, -15, 600, 400)));
        QTest::newRow("off to the right") << blob(At(QRect(100000, 100000, 600, 400)));
        QTest::newRow("half off the bottom") << blob(At(QRect(300, 500, 600, 400)));
        // The width here would be INT_MAX - INT_MIN + 1, which does not fit in an int.
        QTest::newRow("INT_MIN to INT_MAX")
            << blob(At(QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX))));
        QTest::newRow("INT_MAX corner")
            << blob(At(QRect(QPoint(INT_MAX - 10, INT_MAX - 10), QPoint(INT_MAX, INT_MAX))));
        QTest::newRow("INT_MIN corner")
            << blob(At(QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MIN + 500, INT_MIN + 400))));
        // Right lies before left: 100 - 400 + 1 gives a width of -299, and likewise a height of
        // -199.
        QTest::newRow("negative size") << blob(At(QRect(QPoint(400, 300), QPoint(100, 100))));
        QTest::newRow("empty") << blob(At(QRect(100, 100, 0, 0)));
        QTest::newRow("on the second screen")
            << blob({QRect(1400, 300, 700, 500), QRect(1400, 300, 700, 500), 1, 0, 0, 1024,
                     QRect(1400, 300, 700, 500)});
        QTest::newRow("across the two screens") << blob(At(QRect(900, 100, 800, 600)));
        QTest::newRow("above the second screen") << blob(At(QRect(1500, 0, 700, 150)));
        QTest::newRow("a screen that is gone")
            << blob({QRect(4000, 100, 700, 500), QRect(4000, 100, 700, 500), 2, 0, 0, 1920,
                     QRect(4000, 100, 700, 500)});
        QTest::newRow("a screen number out of range")
            << blob({QRect(10, 10, 600, 400), QRect(10, 10, 600, 400), INT_MIN, 0, 0, INT_MIN,
                     QRect(10, 10, 600, 400)});
        QTest::newRow("maximized, huge underneath")
            << blob({QRect(0, 0, 200000, 200000), QRect(0, 0, 200000, 200000), 0, 1, 0, 800,
                     QRect(0, 0, 200000, 200000)});
        QTest::newRow("full screen, off screen underneath")
            << blob({QRect(-9000, -9000, 600, 400), QRect(-9000, -9000, 600, 400), 0, 0, 1, 800,
                     QRect(-9000, -9000, 600, 400)});
        // Major version 1, cut after 4 + 4 + 32 + 6 = 46 bytes: the header, two rectangles, the
        // screen and the two flags. The screen width and the client rectangle, 20 bytes, are left
        // out.
        QTest::newRow("old format 1.0") << std::function<void()>([] {
            QSettings().setValue(kKey,
                                 Blob(At(QRect(0, 0, 200000, 200000)), 1).left(4 + 4 + 32 + 6));
        });
        // 30 bytes end inside the second rectangle: 24 take in the header and the frame, and the
        // last 6 stop halfway through its second coordinate.
        QTest::newRow("truncated") << std::function<void()>(
            [] { QSettings().setValue(kKey, Blob(At(QRect(0, 0, 7000, 7000))).left(30)); });
        // Begins with the same four bytes as a real blob, so it gets past a check of the leading
        // number alone; the version that follows is 0xFFFF.
        QTest::newRow("garbage") << value(QByteArray("\x01\xd9\xd0\xcb\xff\xff garbage"));
        QTest::newRow("wrong type: rectangle") << value(QRect(0, 0, 200000, 200000));
        QTest::newRow("wrong type: text") << value(QStringLiteral("200000x200000"));
        QTest::newRow("wrong type: number") << value(200000);
        QTest::newRow("unreadable variant") << text("@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x1)");
        QTest::newRow("unreadable byte array") << text("@ByteArray(\\x1\\xd9\\xd0");
        QTest::newRow("empty text") << text("");
    }

    void wholeOnScreen() {
        QFETCH(std::function<void()>, store);
        QSettings().clear();
        store();
        QSettings().sync();
        for (int opening = 0; opening < 2; ++opening) {
            QVERIFY(OpenMainWindow());
            QTest::mouseClick(Child<QPushButton>(*form_, "MapButton"), Qt::LeftButton);
            map_ = MapWindowOrNull();
            QVERIFY(map_);
            QVERIFY(QTest::qWaitForWindowExposed(map_));
            plot_ = Child<QCustomPlot>(map_, "MapPlot");
            QCOMPARE(QGuiApplication::screens().size(), 2); // as the test's desktop has it
            // The frame, not the client area, so the title bar has to be on the screen as well.
            const QRect frame = map_->frameGeometry();
            QVERIFY2(WholeOnAScreen(frame), qPrintable(QStringLiteral("%1,%2 %3×%4")
                                                           .arg(frame.x())
                                                           .arg(frame.y())
                                                           .arg(frame.width())
                                                           .arg(frame.height())));
            // Large enough to be used: its layout's own least size, where the screen has it.
            const QSize least =
                map_->minimumSizeHint().boundedTo(map_->screen()->availableGeometry().size());
            // The least size is first cut down to the screen's available area, so a small screen
            // does not make this impossible to meet.
            QVERIFY(map_->width() >= least.width());
            QVERIFY(map_->height() >= least.height());
            QTRY_VERIFY(MapPainted());
            // Closed, it keeps a place that comes back the same.
            const QRect kept = map_->geometry();
            map_->close();
            QTRY_VERIFY(!MapWindowOrNull());
            CloseMainWindow();
            // Exact equality: a shift of one pixel between closings would make the window creep
            // each time it is opened.
            if (opening == 1)
                QCOMPARE(kept, keptFirst_);
            keptFirst_ = kept;
        }
    }

private:
    // A good part of the plot area shows the colours of the map (the legend
    // covers much of it in a small window).
    bool MapPainted() const {
        // Samples one pixel in five each way and counts those whose colour TableStep finds, that
        // is, gives a step of 0 or more. More than a quarter must match: of 400 samples, at least
        // 101.
        const QImage image = Grab();
        const QRect area = plot_->axisRect()->rect();
        if (!plot_->isVisible() || area.width() < 10 || area.height() < 10)
            return false;
        int coloured = 0, all = 0;
        for (int y = area.top(); y <= area.bottom(); y += 5)
            for (int x = area.left(); x <= area.right(); x += 5, ++all)
                coloured += TableStep(image.pixel(x, y)) >= 0;
        return coloured * 4 > all;
    }

    // Set at the end of the first opening and compared at the second, so a value left by an
    // earlier row is never used.
    QRect keptFirst_;
};

QTEST_MAIN(MapGeometryTest)
#include "test_map_geometry.moc"
