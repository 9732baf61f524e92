#define QTEST_QPA_MOUSE_HANDLING
#include <QLabel>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include "PlaneFixture.h"

using namespace potmax;
using namespace potmax::test;

class PlaneDrawing : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QLocale::setDefault(QLocale::c());
        fixture = std::make_unique<PlaneFixture>();
    }
    void cleanup() { fixture.reset(); }

    void drawingFollowsThePixelRatio() {
        QVERIFY(fixture->RunDefaults());
        DrawingSurface& plot = fixture->Plot();
        QCOMPARE(Grab(plot).devicePixelRatio(), plot.devicePixelRatioF());
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QCOMPARE(plot.devicePixelRatioF(),
                     qreal(qEnvironmentVariableIntValue("QT_SCALE_FACTOR")));
        // Sharp: the centre line fills exactly the device pixels of its one
        // logical row, with nothing smeared above or below.
        const QImage image = Grab(plot);
        const int ratio = qRound(plot.devicePixelRatioF());
        const int column = (plot.contentsRect().left() + 200) * ratio;
        const int top = (plot.contentsRect().top() + plot.Mapping().PixelRow(50)) * ratio;
        QCOMPARE(image.pixelColor(column, top - 1), kBackground);
        for (int row = top; row < top + ratio; ++row)
            QCOMPARE(image.pixelColor(column, row), kRed);
        QCOMPARE(image.pixelColor(column, top + ratio), kBackground);
    }

    // Points of the plane with the colour each shows after the defaults.
    void defaults_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QColor>("color");
        // The marker at (10, 45): black centre of radius 0.2, red ring to 0.8,
        // both measured along the horizontal axis and round on the screen
        // (0.87 up is 5.7 pixels, inside a radius of 6.2 pixels).
        QTest::newRow("marker centre") << 10.0 << 45.0 << kBlack;
        QTest::newRow("ring right") << 10.5 << 45.0 << kRed;
        QTest::newRow("ring left") << 9.4 << 45.0 << kRed;
        QTest::newRow("ring up") << 10.0 << 45.87 << kRed;
        QTest::newRow("ring down") << 10.0 << 44.2 << kRed;
        QTest::newRow("past the ring") << 11.0 << 45.0 << kBackground;
        QTest::newRow("above the ring") << 10.0 << 46.3 << kBackground;
        // The red line across the whole width at y = 50.
        for (int x : {0, 1, 5, 33, 50, 77, 90})
            QTest::addRow("centre line x=%d", x) << double(x) << 50.0 << kRed;
        QTest::newRow("above the centre line") << 50.0 << 50.2 << kBackground;
        QTest::newRow("below the centre line") << 50.0 << 49.7 << kBackground;
        // Left ticks (0, i)-(0.2, i), i = 100 .. 5: the first two columns.
        for (int i = 100; i >= 5; i -= 5) {
            // The red line, drawn after the ticks, covers the one at 50.
            const QColor tick = i == 50 ? kRed : kBlack;
            QTest::addRow("left tick %d", i) << 0.0 << double(i) << tick;
            QTest::addRow("left tick %d end", i) << 0.2 << double(i) << tick;
            if (i != 50) // there the red line goes on
                QTest::addRow("past left tick %d", i) << 0.45 << double(i) << kBackground;
        }
        QTest::newRow("between left ticks") << 0.0 << 2.5 << kBackground;
        // Bottom ticks (i, 0)-(i, 0.5), i = 0 .. 95 (x = 100 is the column
        // just outside the drawing area).
        for (int i = 0; i <= 95; i += 5) {
            QTest::addRow("bottom tick %d", i) << double(i) << 0.01 << kBlack;
            QTest::addRow("bottom tick %d end", i) << double(i) << 0.46 << kBlack;
            QTest::addRow("above bottom tick %d", i) << double(i) << 0.8 << kBackground;
            QTest::addRow("beside bottom tick %d", i) << i + 2.5 << 0.01 << kBackground;
        }
        QTest::newRow("background") << 30.0 << 80.0 << kBackground;
    }
    void defaults() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QColor, color);
        QVERIFY(fixture->RunDefaults());
        QCOMPARE(fixture->state.iMax, Integer{30});
        QCOMPARE(fixture->state.jMax, Integer{135});
        QCOMPARE(PlanePixel(fixture->Plot(), Grab(fixture->Plot()), x, y), color);
    }

    void recordAfterTheDrawing() {
        QVERIFY(fixture->RunDefaults());
        // The tick counter ran past 100; the fill is black and solid.
        QCOMPARE(fixture->state.i, Integer{105});
        QCOMPARE(fixture->Plot().FillColor(), kBlack);
        QVERIFY(fixture->Plot().CurrentFillStyle() == DrawingSurface::FillStyle::Solid);
    }

    void markerOnAnEdge_data() {
        QTest::addColumn<double>("Xe");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QColor>("color");
        // Xe = 0 puts the maximum in the top row: only the lower half shows.
        QTest::newRow("top edge centre") << 0.0 << 10.0 << 99.9 << kBlack;
        QTest::newRow("top edge ring") << 0.0 << 10.0 << 99.4 << kRed;
        QTest::newRow("top edge left of it") << 0.0 << 9.5 << 99.9 << kRed;
    }
    void markerOnAnEdge() {
        QFETCH(double, Xe);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QColor, color);
        QVERIFY(fixture->RunCommand(100, 50, Xe, 300, 10));
        QCOMPARE(fixture->state.jMax, Integer{300});
        QCOMPARE(PlanePixel(fixture->Plot(), Grab(fixture->Plot()), x, y), color);
    }

    void markerForLargeSampleCounts_data() {
        QTest::addColumn<double>("Xe");
        QTest::addColumn<int>("N");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        // 327 * 100 still fits 16 bits: the top row at y = 100.
        QTest::newRow("N 327, top row") << 0.0 << 327 << 3300.0 / 327 << 99.9;
        // j = 450 of 1000: 45000 does not fit 16 bits, yet the marker is at 45.
        QTest::newRow("N 1000") << 20.0 << 1000 << 10.0 << 45.0;
    }
    void markerForLargeSampleCounts() {
        QFETCH(double, Xe);
        QFETCH(int, N);
        QFETCH(double, x);
        QFETCH(double, y);
        QVERIFY(fixture->RunCommand(100, 50, Xe, static_cast<Integer>(N), 10));
        QCOMPARE(PlanePixel(fixture->Plot(), Grab(fixture->Plot()), x, y), kBlack);
    }

    void markerBeyondSixteenBitProducts() {
        // 3000 * 100 and 13500 * 100 leave the 16-bit range.
        fixture->state.iMax = 3000;
        fixture->state.jMax = 13500;
        fixture->state.N = 30000;
        QVERIFY(DrawPowerPlane(fixture->state, fixture->window));
        const QImage image = Grab(fixture->Plot());
        QCOMPARE(PlanePixel(fixture->Plot(), image, 10, 45), kBlack);
        QCOMPARE(PlanePixel(fixture->Plot(), image, 10.5, 45), kRed);
    }

    void noMarkerWithoutSamples() {
        fixture->state.N = 0;
        QVERIFY(DrawPowerPlane(fixture->state, fixture->window));
        const QImage image = Grab(fixture->Plot());
        QCOMPARE(PlanePixel(fixture->Plot(), image, 10, 45), kBackground);
        QCOMPARE(PlanePixel(fixture->Plot(), image, 50, 50), kRed);
    }

    void markersAccumulateWhileTheWindowStaysOpen() {
        QVERIFY(fixture->RunDefaults());
        QPointer<Form2> first = fixture->window.Current();
        // k = 5 puts the maximum at i = 60, j = 120: plane point (20, 40).
        QVERIFY(fixture->RunCommand(100, 50, 20, 300, 5));
        QCOMPARE(fixture->window.Current(), first.data());
        QCOMPARE(FindForm2(), static_cast<QWidget*>(first.data()));
        const QImage image = Grab(fixture->Plot());
        QCOMPARE(PlanePixel(fixture->Plot(), image, 10, 45), kBlack);
        QCOMPARE(PlanePixel(fixture->Plot(), image, 20, 40), kBlack);
        QCOMPARE(PlanePixel(fixture->Plot(), image, 20.5, 40), kRed);
    }

    void closeBoxDestroysTheWindowAndTheNextCommandStartsAfresh() {
        QVERIFY(fixture->RunDefaults());
        fixture->Form().Picture1MouseMove(Qt::NoButton, Qt::NoModifier, 10, 45);
        QPointer<Form2> first = fixture->window.Current();
        // What the close box does: the window system asks the window to close.
        QVERIFY(first->windowHandle()->close());
        QTRY_VERIFY(first.isNull());
        QVERIFY(fixture->window.Current() == nullptr);
        QVERIFY(FindForm2() == nullptr);

        QVERIFY(fixture->RunCommand(100, 50, 20, 300, 5));
        QVERIFY(fixture->window.Current() != nullptr);
        QVERIFY(fixture->window.Current()->isVisible());
        const QImage image = Grab(fixture->Plot());
        QCOMPARE(PlanePixel(fixture->Plot(), image, 10, 45), kBackground);
        QCOMPARE(PlanePixel(fixture->Plot(), image, 20, 40), kBlack);
        QCOMPARE(fixture->Plot().toolTip(), QString());
        QCOMPARE(fixture->Form().findChild<QLabel*>(QStringLiteral("Label1"))->text(), QString());
        QCOMPARE(fixture->Form().Label6().text(), QStringLiteral("kRe"));
    }

    void closingThePlaneWindowObjectClosesTheWindow() {
        QVERIFY(fixture->RunDefaults());
        QPointer<Form2> form = fixture->window.Current();
        fixture->window.Close();
        QVERIFY(form.isNull());
        fixture->window.Close(); // nothing left to close
        QVERIFY(fixture->RunDefaults());
        form = fixture->window.Current();
        fixture.reset();
        QVERIFY(form.isNull());
    }

    void drawingSurvivesBeingCoveredAndRepainted() {
        QVERIFY(fixture->RunDefaults());
        Form2& form = fixture->Form();
        QWidget cover;
        cover.setGeometry(form.geometry());
        cover.show();
        cover.raise();
        QVERIFY(QTest::qWaitForWindowExposed(&cover));
        cover.hide();
        form.hide();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.repaint();
        const QImage image = Grab(fixture->Plot());
        QCOMPARE(PlanePixel(fixture->Plot(), image, 10, 45), kBlack);
        QCOMPARE(PlanePixel(fixture->Plot(), image, 10.5, 45), kRed);
        QCOMPARE(PlanePixel(fixture->Plot(), image, 50, 50), kRed);
        QCOMPARE(PlanePixel(fixture->Plot(), image, 0, 50), kRed);
    }

    void openingAgainBringsTheWindowBack() {
        QVERIFY(fixture->RunDefaults());
        fixture->Form().showMinimized();
        fixture->Form().hide();
        QVERIFY(fixture->RunDefaults());
        QVERIFY(fixture->Form().isVisible());
        QCOMPARE(FindForm2(), static_cast<QWidget*>(&fixture->Form()));
    }

    // The drawing surface on its own.
    void surfaceLinesTakeTheGivenOrTheForegroundColour() {
        DrawingSurface surface;
        surface.resize(104, 54);
        surface.SetBackColor(Qt::white);
        surface.SetScale(0, 0, 100, 50); // one unit to a pixel, y downwards
        surface.SetForeColor(Qt::blue);
        surface.DrawLine(10, 10, 20, 10);
        surface.DrawLine(10, 20, 10, 30, Qt::green);
        const QImage image = Grab(surface);
        for (int x = 10; x <= 20; ++x)
            QCOMPARE(PlanePixel(surface, image, x, 10), QColor(Qt::blue));
        QCOMPARE(PlanePixel(surface, image, 21, 10), QColor(Qt::white));
        QCOMPARE(PlanePixel(surface, image, 15, 11), QColor(Qt::white));
        for (int y = 20; y <= 30; ++y)
            QCOMPARE(PlanePixel(surface, image, 10, y), QColor(Qt::green));
        QCOMPARE(PlanePixel(surface, image, 11, 25), QColor(Qt::white));
        // A new background clears the drawing.
        surface.SetBackColor(Qt::yellow);
        QCOMPARE(PlanePixel(surface, Grab(surface), 15, 10), QColor(Qt::yellow));
    }

    void surfaceCirclesAreFilledOnlyWhenSolid() {
        DrawingSurface surface;
        surface.resize(204, 104);
        surface.SetBackColor(Qt::white);
        surface.SetScale(0, 100, 100, 0); // two pixels to a unit across, one up
        surface.DrawCircle(25, 50, 10, Qt::red);
        surface.SetFillColor(Qt::blue);
        surface.SetFillStyle(DrawingSurface::FillStyle::Solid);
        surface.DrawCircle(75, 50, 10, Qt::red);
        const QImage image = Grab(surface);
        QCOMPARE(PlanePixel(surface, image, 25, 50), QColor(Qt::white));
        QCOMPARE(PlanePixel(surface, image, 75, 50), QColor(Qt::blue));
        // A radius of 10 across is 20 pixels, also upwards: 20 units of y.
        QCOMPARE(PlanePixel(surface, image, 75, 68), QColor(Qt::blue));
        // The outline, red over white wherever it falls between pixels.
        const QColor outline = PlanePixel(surface, image, 25, 70);
        QCOMPARE(outline.red(), 255);
        QVERIFY(outline.green() < 255);
        QCOMPARE(PlanePixel(surface, image, 25, 75), QColor(Qt::white));
    }

    void surfaceReportsMovesInItsCoordinates() {
        DrawingSurface surface;
        surface.resize(204, 104);
        surface.SetScale(0, 100, 100, 0);
        surface.show();
        QVERIFY(QTest::qWaitForWindowExposed(&surface));
        QSignalSpy moves(&surface, &DrawingSurface::MouseMoved);
        QTest::mouseMove(&surface, QPoint(2 + 50, 2 + 25));
        QTRY_COMPARE(moves.count(), 1);
        QCOMPARE(moves.at(0).at(2).value<float>(), 25.0f);
        QCOMPARE(moves.at(0).at(3).value<float>(), 75.0f);
        // The border is not part of the drawing area.
        QTest::mouseMove(&surface, QPoint(1, 50));
        QTest::mouseMove(&surface, QPoint(2 + 199, 2 + 99));
        QTRY_COMPARE(moves.count(), 2);
        QCOMPARE(moves.at(1).at(2).value<float>(), static_cast<float>(199 * 100.0 / 200));
        QCOMPARE(moves.at(1).at(3).value<float>(), static_cast<float>(100 - 99 * 100.0 / 100));
    }

private:
    std::unique_ptr<PlaneFixture> fixture;
};

QTEST_MAIN(PlaneDrawing)
#include "test_plane_drawing.moc"
