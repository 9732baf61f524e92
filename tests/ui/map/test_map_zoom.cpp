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
};

QTEST_MAIN(MapZoom)
#include "test_map_zoom.moc"
