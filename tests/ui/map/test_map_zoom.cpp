// The wheel about a pointer that stays put, in and out a hundred and ten
// notches: the load under the pointer stays under it to the pixel. Deep in,
// "dal minimo al massimo visibile" still tells the loads in view apart.
#include <QCheckBox>
#include <QComboBox>
#include <QRegularExpression>
#include <QtTest>
#include <set>

#include "MapDriver.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

constexpr int kNotches = 110;

} // namespace

class MapZoom : public QObject, public MapFixture {
    Q_OBJECT
private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void init() { QVERIFY(OpenMap()); }
    void cleanup() { CloseMainWindow(); }

    void loadUnderThePointerStays_data() {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<bool>("sameScale");
        QTest::addColumn<QPointF>("share"); // of the plot's width and height
        QTest::newRow("optimum") << QStringList() << true << QPointF(-1, -1);
        QTest::newRow("top left") << QStringList() << true << QPointF(0.03, 0.04);
        QTest::newRow("bottom right") << QStringList() << true << QPointF(0.96, 0.95);
        QTest::newRow("middle, own scales") << QStringList() << false << QPointF(0.5, 0.5);
        QTest::newRow("Xe = -30, right")
            << QStringList{QStringLiteral("Text3=-30")} << true << QPointF(0.8, 0.3);
        QTest::newRow("audio example")
            << QStringList{QStringLiteral("Text1=20"),   QStringLiteral("Text2=0.1"),
                           QStringLiteral("Text3=0.05"), QStringLiteral("Text4=8"),
                           QStringLiteral("Text5=2"),    QStringLiteral("Text7=100")}
            << true << QPointF(0.3, 0.6);
    }
    void loadUnderThePointerStays() {
        QFETCH(QStringList, edits);
        QFETCH(bool, sameScale);
        QFETCH(QPointF, share);
        Apply(*form_, edits);
        auto* same = Child<QCheckBox>(map_, "SameScale");
        if (same->isChecked() != sameScale)
            QTest::mouseClick(same, Qt::LeftButton);
        QVERIFY(WaitForMap(0.9, 0.1));
        QTRY_VERIFY(plot_->xAxis->range().lower < 1.0);
        const QRect r = plot_->axisRect()->rect();
        const QPoint at = share.x() < 0 ? Pixel(50, -20).toPoint()
                                        : QPoint(r.left() + int(share.x() * r.width()),
                                                 r.top() + int(share.y() * r.height()));
        const Load under = MapMappingOf(*plot_).ToLoad(FromQt(QPointF(at)));
        // Where that load is drawn now, against the pointer.
        auto drift = [&] {
            const QPointF now = ToQt(MapMappingOf(*plot_).ToScreen(under));
            return QPointF(now.x() - at.x(), now.y() - at.y());
        };
        for (int step : {1, -1}) {
            for (int n = 0; n < kNotches; ++n) {
                Wheel(at, step);
                QApplication::processEvents();
                const QPointF d = drift();
                QVERIFY2(std::fabs(d.x()) < 1.0 && std::fabs(d.y()) < 1.0,
                         qPrintable(QStringLiteral("notch %1 of %2: %3, %4 pixels off")
                                        .arg(n + 1)
                                        .arg(step)
                                        .arg(d.x())
                                        .arg(d.y())));
            }
            // Once the map has caught up too.
            QVERIFY(WaitForMap(0.9, 0.1));
            QApplication::processEvents();
            const QPointF d = drift();
            QVERIFY2(std::fabs(d.x()) < 1.0 && std::fabs(d.y()) < 1.0,
                     qPrintable(QStringLiteral("%1, %2 pixels off").arg(d.x()).arg(d.y())));
        }
    }

    // A hundred notches in: with "dal minimo al massimo visibile" the
    // colours still tell the loads in view apart, from the smallest power to
    // the largest, and the scale's title says so; up to Pmax they are one
    // colour, one power, as that choice promises.
    void deepZoomColours_data() {
        QTest::addColumn<QPointF>("load");
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("leastSteps"); // distinct colours on the map
        QTest::addColumn<int>("mostSteps");
        QTest::newRow("far off, in view") << QPointF(400, 150) << 1 << 128 << 256;
        QTest::newRow("near the optimum, in view") << QPointF(60, -10) << 1 << 64 << 256;
        QTest::newRow("far off, up to Pmax") << QPointF(400, 150) << 0 << 1 << 2;
    }
    void deepZoomColours() {
        QFETCH(QPointF, load);
        QFETCH(int, choice);
        QFETCH(int, leastSteps);
        QFETCH(int, mostSteps);
        Child<QComboBox>(map_, "Colours")->setCurrentIndex(choice);
        const QPoint at = Pixel(load.x(), load.y()).toPoint();
        for (int n = 0; n < 100; ++n) {
            Wheel(at, 1);
            QApplication::processEvents();
        }
        QVERIFY(plot_->xAxis->range().size() < 1e-4);
        QVERIFY(WaitForFrame());
        // Once the map is drawn for the view the plot settled on.
        auto* layer = plot_->findChild<MapLayer*>();
        QTRY_VERIFY(layer->Frame().area.rlMin == plot_->xAxis->range().lower &&
                    layer->Frame().area.rlMax == plot_->xAxis->range().upper &&
                    layer->Frame().area.xlMax == plot_->yAxis->range().upper);
        plot_->replot(QCustomPlot::rpImmediateRefresh);
        const QImage image = Grab();
        const QRect r = plot_->axisRect()->rect();
        std::set<int> steps;
        for (int y = r.top(); y <= r.bottom(); y += 3)
            for (int x = r.left(); x <= r.right(); x += 3)
                if (const int step = TableStep(image.pixel(x, y)); step >= 0)
                    steps.insert(step);
        qInfo("%zu colours", steps.size());
        QVERIFY2(int(steps.size()) >= leastSteps && int(steps.size()) <= mostSteps,
                 qPrintable(QString::number(steps.size())));
        auto* scale = plot_->findChild<QCPColorScale*>();
        QCOMPARE(scale->label(), choice == 1
                                     ? QStringLiteral("P [W], dal minimo al massimo visibile")
                                     : QStringLiteral("P [W]"));
        const QString told = Child<QWidget>(map_, "ColourScale")->accessibleDescription();
        const auto ends = QRegularExpression(QStringLiteral("^da (\\S+) a (\\S+) W$")).match(told);
        QVERIFY2(ends.hasMatch() && ends.captured(1) != ends.captured(2), qPrintable(told));
    }
};

QTEST_MAIN(MapZoom)
#include "test_map_zoom.moc"
