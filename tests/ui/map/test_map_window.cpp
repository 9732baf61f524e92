// The power map as a window: its button, one window at a time, Esc, the
// names a screen reader speaks, zoom and pan and the way back.
#define QTEST_QPA_MOUSE_HANDLING
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include "MapDriver.h"
#include "core/map/MapFigures.h"
#include "core/map/MapView.h"
#include "ui/export/ExportCommands.h"
#include "ui/map/PowerMapWindow.h"

using namespace potmax;
using namespace potmax::testing;

class PowerMapWindowTest : public QObject, public MapFixture {
    Q_OBJECT
private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void init() { QVERIFY(OpenMap()); }
    void cleanup() { CloseMainWindow(); }

    void buttonBelowCommand3AndNextInKeyboardOrder() {
        auto* command3 = Child<QPushButton>(*form_, "Command3");
        auto* button = Child<QPushButton>(*form_, "MapButton");
        QCOMPARE(button->text(), QStringLiteral("mappa della potenza"));
        QCOMPARE(button->size(), command3->size());
        QCOMPARE(button->x(), command3->x());
        QCOMPARE(button->y(), command3->y() + 64); // 960 twips lower
        QCOMPARE(button->font(), command3->font());
        QVERIFY(!button->geometry().intersects(command3->geometry()));
        map_->close();
        QTRY_VERIFY(!MapWindowOrNull());
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        command3->setFocus();
        QTest::keyClick(command3, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button);
        QTest::keyClick(button, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Child<QWidget>(*form_, "Text7"));
    }

    void oneWindowClosedByEscape() {
        QCOMPARE(map_->windowTitle(), QStringLiteral("Mappa della potenza"));
        QVERIFY(!map_->windowIcon().isNull());
        QTest::mouseClick(Child<QPushButton>(*form_, "MapButton"), Qt::LeftButton);
        int maps = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            maps += w->objectName() == QLatin1String("PowerMap") && w->isVisible();
        QCOMPARE(maps, 1);
        QVERIFY(QTest::qWaitForWindowActive(map_));
        QPointer<QWidget> window = map_;
        QTest::keyClick(map_, Qt::Key_Escape);
        QTRY_VERIFY(!window);
        // Opened again, it comes back with the size it had.
        QTest::mouseClick(Child<QPushButton>(*form_, "MapButton"), Qt::LeftButton);
        QTRY_VERIFY(MapWindowOrNull());
    }

    void italianNamesForScreenReaders() {
        for (const char* name : {"MapPlot", "ColourScale", "MapPanel", "HomeView", "ExportData"})
            QVERIFY2(!Child<QWidget>(map_, name)->accessibleName().isEmpty(), name);
        // The scale reaches the largest power shown, next to 50 W.
        const QString scale = Child<QWidget>(map_, "ColourScale")->accessibleDescription();
        const auto top = QRegularExpression(QStringLiteral("^da 0 a (\\S+) W$")).match(scale);
        QVERIFY2(top.hasMatch(), qPrintable(scale));
        const double shown = QLocale().toDouble(top.captured(1));
        QVERIFY2(shown > 49.9 && shown <= 50.0, qPrintable(scale));
        QVERIFY(Child<QWidget>(map_, "MapPanel")
                    ->accessibleDescription()
                    .contains(QStringLiteral("Ottimo teorico")));
        QTest::mouseMove(plot_, Pixel(50, -20).toPoint());
        QTRY_VERIFY(plot_->accessibleDescription().contains(QStringLiteral("di Pmax")));
        QVERIFY(plot_->accessibleDescription().startsWith(QStringLiteral("RL = ")));
        QCOMPARE(plot_->accessibleDescription(), Status());
    }

    void dragPansAndTheFirstViewComesBack() {
        const QCPRange homeX = plot_->xAxis->range(), homeY = plot_->yAxis->range();
        const QPoint from = plot_->axisRect()->rect().center();
        QTest::mousePress(plot_, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(plot_, from + QPoint(60, 30));
        QTest::mouseRelease(plot_, Qt::LeftButton, Qt::NoModifier, from + QPoint(60, 30));
        QTRY_VERIFY(plot_->xAxis->range().lower < -1.0);
        QVERIFY(plot_->yAxis->range().lower > homeY.lower); // the loads follow the pointer down
        // Left of RL = 0 the load takes power from the circuit: grey.
        QTRY_VERIFY(IsGrey(Grab().pixel(Pixel(-5, -20).toPoint())));

        QTest::mouseClick(Child<QPushButton>(map_, "HomeView"), Qt::LeftButton);
        QTRY_COMPARE(plot_->xAxis->range().lower, homeX.lower);
        QCOMPARE(plot_->xAxis->range().upper, homeX.upper);
        QCOMPARE(plot_->yAxis->range().lower, homeY.lower);

        Wheel(from, 5);
        QTRY_VERIFY(plot_->xAxis->range().size() < 0.8 * homeX.size());
        QTest::mouseDClick(plot_, Qt::LeftButton, Qt::NoModifier, from);
        QTRY_COMPARE(plot_->xAxis->range().size(), homeX.size());
        QCOMPARE(plot_->yAxis->range().size(), homeY.size());
    }

    // Zoom about the pointer: the load under it stays under it, and the map
    // is computed afresh for what is visible.
    void wheelZoomsAboutThePointerSixtyStepsEachWay() {
        // Every pixel of the plot shows a colour of the table, the grey of no
        // power, or what is drawn over the map (lines, labels, markers, legend).
        const QRect area = plot_->axisRect()->rect();
        auto mapShare = [&] {
            const QImage image = Grab();
            int map = 0, total = 0;
            for (int y = area.top(); y < area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x, ++total)
                    map += TableStep(image.pixel(x, y)) >= 0 || IsGrey(image.pixel(x, y));
            return double(map) / total;
        };
        const QPoint at = Pixel(50, -20).toPoint();
        const double under = plot_->xAxis->pixelToCoord(at.x());
        const double home = plot_->xAxis->range().size();
        for (int n = 0; n < 60; ++n) {
            Wheel(at, 1);
            QApplication::processEvents();
        }
        QVERIFY(plot_->xAxis->range().size() < 0.05);
        QVERIFY(std::fabs(plot_->xAxis->pixelToCoord(at.x()) - under) < 1e-6);
        QVERIFY(WaitForMap());
        QVERIFY2(mapShare() > 0.8, qPrintable(QString::number(mapShare())));
        for (int n = 0; n < 60; ++n) {
            Wheel(at, -1);
            QApplication::processEvents();
        }
        QVERIFY(std::fabs(plot_->xAxis->range().size() - home) < 1e-6);
        QVERIFY(WaitForMap());
        QVERIFY2(mapShare() > 0.8, qPrintable(QString::number(mapShare())));
    }

    // With "dal minimo al massimo visibile", zoomed in far from the optimum,
    // the colours span what is visible: the scale runs from the smallest
    // power in view to the largest, and the top colour is there.
    void zoomRecomputesForTheVisibleLoads() {
        auto* colours = Child<QComboBox>(map_, "Colours");
        QCOMPARE(colours->itemText(1), QStringLiteral("dal minimo al massimo visibile"));
        colours->setCurrentIndex(1);
        const QPoint at = Pixel(400, 150).toPoint();
        for (int n = 0; n < 20; ++n)
            Wheel(at, 1);
        auto* scale = Child<QWidget>(map_, "ColourScale");
        QTRY_VERIFY(!scale->accessibleDescription().contains(QStringLiteral("a 49,9")) &&
                    !scale->accessibleDescription().startsWith(QStringLiteral("da 0 a")));
        // Once the map is drawn for the view the plot settled on.
        auto* layer = plot_->findChild<MapLayer*>();
        QTRY_VERIFY(layer->Frame().area.rlMax == plot_->xAxis->range().upper &&
                    layer->Frame().area.xlMax == plot_->yAxis->range().upper);
        const auto ends = QRegularExpression(QStringLiteral("^da (\\S+) a (\\S+) W$"))
                              .match(scale->accessibleDescription());
        QVERIFY2(ends.hasMatch(), qPrintable(scale->accessibleDescription()));
        const double bottom = QLocale().toDouble(ends.captured(1));
        const double shown = QLocale().toDouble(ends.captured(2));
        // The largest power in view lies at its corner nearest the optimum,
        // the smallest at one of the others (far off the optimum the lines of
        // equal power are hardly bent).
        const QCPRange rl = plot_->xAxis->range(), xl = plot_->yAxis->range();
        const double corner = *map::LoadPower({100, 50, 20}, {rl.lower, xl.lower});
        const double far = std::min({*map::LoadPower({100, 50, 20}, {rl.upper, xl.upper}),
                                     *map::LoadPower({100, 50, 20}, {rl.upper, xl.lower}),
                                     *map::LoadPower({100, 50, 20}, {rl.lower, xl.upper})});
        QVERIFY2(shown < corner && shown > corner * 0.99,
                 qPrintable(scale->accessibleDescription()));
        QVERIFY2(bottom > far && bottom < far * 1.01, qPrintable(scale->accessibleDescription()));
        QTRY_COMPARE(FindBrightest(Grab()).step, 255);
        QVERIFY(FindBrightest(Grab()).at.x() < Pixel(400, 150).x());
    }

    void exportBeforeAnyGridSaysSo() {
        const QStringList shown = ClickCollectingMessages(Child<QPushButton>(map_, "ExportData"));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0], NoGridMessage());
        QVERIFY(MapWindowOrNull());
    }

    // The picture to save or print: the map at any size, and its caption.
    void pictureOfTheMap() {
        QCOMPARE(Click(*form_, "Command2"), QStringList());
        auto* window = qobject_cast<PowerMapWindow*>(map_);
        QVERIFY(window);
        QTRY_VERIFY(window->MapPicture().caption.contains(QStringLiteral("N = 300")));
        const Picture picture = window->MapPicture();
        QCOMPARE(picture.caption,
                 QStringLiteral("E = 100 Veff, Re = 50 \u03a9, Xe = 20 \u03a9; RL = 50 \u03a9, "
                                "XL = \u221220 \u03a9; Pmax teorico = 50 W; k = 10; griglia "
                                "N = 300, k = 10"));
        QImage image(picture.size * 2, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        picture.paint(painter, image.rect());
        painter.end();
        // The map's colours, twice as large, where the screen shows them.
        const QPointF at = Pixel(300, 150) * 2;
        QVERIFY(TableStep(image.pixel(at.toPoint())) >= 0);
        QCOMPARE(TableStep(image.pixel(at.toPoint())),
                 TableStep(Grab().pixel(Pixel(300, 150).toPoint())));
    }

    void zoomStopsAtTheLimits_data() {
        QTest::addColumn<int>("step");
        QTest::newRow("in") << 1;
        QTest::newRow("out") << -1;
    }
    void zoomStopsAtTheLimits() {
        QFETCH(int, step);
        const QPoint at = plot_->axisRect()->rect().center();
        for (int n = 0; n < 400; ++n) {
            Wheel(at, step);
            if (n % 20 == 0)
                QApplication::processEvents();
            QVERIFY(map::DrawableRange(plot_->xAxis->range().lower, plot_->xAxis->range().upper));
            QVERIFY(map::DrawableRange(plot_->yAxis->range().lower, plot_->yAxis->range().upper));
        }
        // It got to the limit, and the map is there at it.
        const double width = plot_->xAxis->range().size();
        QVERIFY(step > 0 ? width < 1e-6 : width > 1e11);
        // Away from the markers, which all meet in the middle when far out.
        QVERIFY(WaitForMap(0.75, 0.25));
    }
};

QTEST_MAIN(PowerMapWindowTest)
#include "test_map_window.moc"
