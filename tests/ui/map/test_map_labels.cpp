// The labels of the lines of equal power and the legend: no label covers
// another, a marker or the plot's edge, and the legend covers no load.
#define QTEST_QPA_MOUSE_HANDLING
#include <QtTest>

#include "MapDriver.h"
#include "core/map/LabelPlacement.h"

using namespace potmax;
using namespace potmax::testing;

// Edits the circuit, waits for the map and measures the boxes of its labels against whatever they
// must keep clear of. Labels and markers come from the MapLayer, the legend and the plot's edge
// from the plot, and CountOverlaps judges them together. A second test follows the legend's
// position and entries before and after a grid run. The map is opened afresh for each row.
class MapLabels : public QObject, public MapFixture {
    Q_OBJECT
private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void init() { QVERIFY(OpenMap()); }
    void cleanup() { CloseMainWindow(); }

    void noLabelOverlapsAnything_data() {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<int>("least"); // labels that find a place
        QTest::newRow("defaults") << QStringList() << 6;
        QTest::newRow("k = 1") << QStringList{QStringLiteral("Text7=1")} << 3;
        QTest::newRow("k = 10") << QStringList{QStringLiteral("Text7=10")} << 6;
        QTest::newRow("k = 100") << QStringList{QStringLiteral("Text7=100")} << 1;
        QTest::newRow("Xe = 0") << QStringList{QStringLiteral("Text3=0")} << 6;
        QTest::newRow("Xe = -30") << QStringList{QStringLiteral("Text3=-30")} << 6;
        QTest::newRow("k = 1, Xe = 0")
            << QStringList{QStringLiteral("Text7=1"), QStringLiteral("Text3=0")} << 3;
    }
    void noLabelOverlapsAnything() {
        QFETCH(QStringList, edits);
        QFETCH(int, least);
        Apply(*form_, edits);
        auto* layer = plot_->findChild<MapLayer*>();
        QVERIFY(layer);
        // Polled, because the labels may come after the edit. The boxes are read again below, once
        // the map is ready and the plot redrawn, so they belong to the final layout.
        QTRY_VERIFY(int(layer->LabelBoxes().size()) >= least);
        QVERIFY(WaitForMap());
        plot_->replot(QCustomPlot::rpImmediateRefresh);
        const std::vector<map::Box> labels = layer->LabelBoxes();
        // A copy, since the legend and the strips are added to it.
        std::vector<map::Box> obstacles = layer->Obstacles();
        // The legend, wherever it is, and the edge of the plot as four strips.
        const QRectF legend = plot_->legend->outerRect();
        obstacles.push_back({legend.left(), legend.top(), legend.right(), legend.bottom()});
        const QRectF r = plot_->axisRect()->rect();
        // Each strip reaches 50 pixels outward from the edge. With the left edge at 60 it covers
        // 10 to 60, so a label starting at 58 counts as an overlap.
        obstacles.push_back({r.left() - 50, r.top() - 50, r.left(), r.bottom() + 50});
        obstacles.push_back({r.right(), r.top() - 50, r.right() + 50, r.bottom() + 50});
        obstacles.push_back({r.left() - 50, r.top() - 50, r.right() + 50, r.top()});
        obstacles.push_back({r.left() - 50, r.bottom(), r.right() + 50, r.bottom() + 50});
        // Five of these were added above, so the layer itself must have supplied two or more.
        QVERIFY(obstacles.size() >= 7); // the load, the optimum and the legend at least
        const std::size_t overlaps = map::CountOverlaps(labels, obstacles);
        qInfo("%s: %zu labels, %zu overlaps", QTest::currentDataTag(), labels.size(), overlaps);
        QCOMPARE(overlaps, std::size_t(0));
        // Without a least number, a map with no labels would pass the overlap check.
        QVERIFY(int(labels.size()) >= least);
        QVERIFY(int(labels.size()) <= 9);
    }

    // Under the plot, not over it; the grid's entry once there is a grid.
    void legendOutsideThePlotAndTheGridOnlyOnceRun() {
        QVERIFY(!plot_->legend->outerRect().intersects(plot_->axisRect()->rect()));
        QVERIFY(plot_->legend->outerRect().top() >= plot_->axisRect()->rect().bottom());
        // Reads the legend anew at each call, so it can be polled. Entries that do not stand for a
        // plottable are passed over.
        auto names = [this] {
            QStringList found;
            for (int n = 0; n < plot_->legend->itemCount(); ++n)
                if (auto* i = qobject_cast<QCPPlottableLegendItem*>(plot_->legend->item(n)))
                    found << i->plottable()->name();
            return found;
        };
        QCOMPARE(names(),
                 (QStringList{QStringLiteral("Ottimo teorico"), QStringLiteral("Carico")}));
        QCOMPARE(Click(*form_, "Command2"), QStringList());
        // Waits for the third entry, so that the name is compared after the legend has grown; the
        // grid's entry must be the last.
        QTRY_COMPARE(names().size(), 3);
        QCOMPARE(names().back(), QStringLiteral("Ottimo della griglia"));
        QVERIFY(!plot_->legend->outerRect().intersects(plot_->axisRect()->rect()));
    }
};

QTEST_MAIN(MapLabels)
#include "test_map_labels.moc"
