// The labels of the lines of equal power and the legend: no label covers
// another, a marker or the plot's edge, no line but its own crosses a label,
// and the legend covers no load.
#define QTEST_QPA_MOUSE_HANDLING
#include <QtTest>

#include <QCheckBox>

#include "MapDriver.h"
#include "core/map/LabelPlacement.h"
#include "ui/map/ConstraintLayer.h"

using namespace potmax;
using namespace potmax::testing;

class MapLabels : public QObject, public MapFixture {
    Q_OBJECT
private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void init() {
        ForgetChoices();
        QVERIFY(OpenMap());
    }
    void cleanup() {
        CloseMainWindow();
        ForgetChoices();
    }

    void noLabelOverlapsAnything_data() {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<int>("least"); // labels that find a place
        QTest::newRow("defaults") << QStringList() << 6;
        QTest::newRow("k = 1.05") << QStringList{QStringLiteral("Text7=1.05")} << 3;
        QTest::newRow("k = 10") << QStringList{QStringLiteral("Text7=10")} << 6;
        QTest::newRow("k = 100") << QStringList{QStringLiteral("Text7=100")} << 1;
        QTest::newRow("Xe = 0") << QStringList{QStringLiteral("Text3=0")} << 6;
        QTest::newRow("Xe = -30") << QStringList{QStringLiteral("Text3=-30")} << 6;
        QTest::newRow("k = 1.05, Xe = 0")
            << QStringList{QStringLiteral("Text7=1.05"), QStringLiteral("Text3=0")} << 3;
    }
    void noLabelOverlapsAnything() {
        QFETCH(QStringList, edits);
        QFETCH(int, least);
        Apply(*form_, edits);
        auto* layer = plot_->findChild<MapLayer*>();
        QVERIFY(layer);
        QTRY_VERIFY(int(layer->LabelBoxes().size()) >= least);
        QVERIFY(WaitForMap());
        plot_->replot(QCustomPlot::rpImmediateRefresh);
        const std::vector<map::Box> labels = layer->LabelBoxes();
        std::vector<map::Box> obstacles = layer->Obstacles();
        // The legend, wherever it is, and the edge of the plot as four strips.
        const QRectF legend = plot_->legend->outerRect();
        obstacles.push_back({legend.left(), legend.top(), legend.right(), legend.bottom()});
        const QRectF r = plot_->axisRect()->rect();
        obstacles.push_back({r.left() - 50, r.top() - 50, r.left(), r.bottom() + 50});
        obstacles.push_back({r.right(), r.top() - 50, r.right() + 50, r.bottom() + 50});
        obstacles.push_back({r.left() - 50, r.top() - 50, r.right() + 50, r.top()});
        obstacles.push_back({r.left() - 50, r.bottom(), r.right() + 50, r.bottom() + 50});
        QVERIFY(obstacles.size() >= 7); // the load, the optimum and the legend at least
        const std::size_t overlaps = map::CountOverlaps(labels, obstacles);
        qInfo("%s: %zu labels, %zu overlaps", QTest::currentDataTag(), labels.size(), overlaps);
        QCOMPARE(overlaps, std::size_t(0));
        QVERIFY(int(labels.size()) >= least);
        QVERIFY(int(labels.size()) <= 9);
    }

    // Every label of the map, the efficiency's and the band's of RL < 0 too,
    // by one rule: no two overlap, none covers a marker, and the only line
    // through a label is the one it names (the constraint's and the
    // efficiency's lines, and the lines of equal power, are in its way).
    void noLineCrossesALabel_data() {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<int>("constraint");
        QTest::addColumn<QSize>("window");
        const QSize wide(1400, 800), narrow(900, 760);
        const QStringList none;
        const QStringList capacitive{QStringLiteral("Text3=-30")};
        for (const QSize& window : {wide, narrow}) {
            const QString size = window == wide ? QStringLiteral("wide") : QStringLiteral("narrow");
            for (int constraint : {0, 1, 2, 3}) {
                const QString name = QStringLiteral("constraint %1, %2").arg(constraint).arg(size);
                QTest::newRow(qPrintable(name)) << none << constraint << window;
                QTest::newRow(qPrintable(name + QStringLiteral(", Xe = -30")))
                    << capacitive << constraint << window;
            }
            QTest::newRow(qPrintable(QStringLiteral("N = 40, %1").arg(size)))
                << QStringList{QStringLiteral("Text6=40")} << 2 << window;
            QTest::newRow(qPrintable(QStringLiteral("k = 100, %1").arg(size)))
                << QStringList{QStringLiteral("Text7=100")} << 2 << window;
            QTest::newRow(qPrintable(QStringLiteral("audio, %1").arg(size)))
                << QStringList{QStringLiteral("Text1=20"),   QStringLiteral("Text2=0.1"),
                               QStringLiteral("Text3=0.05"), QStringLiteral("Text4=8"),
                               QStringLiteral("Text5=2"),    QStringLiteral("Text7=100")}
                << 3 << window;
        }
    }
    void noLineCrossesALabel() {
        QFETCH(QStringList, edits);
        QFETCH(int, constraint);
        QFETCH(QSize, window);
        map_->resize(window);
        Apply(*form_, edits);
        if (edits.contains(QStringLiteral("Text6=40")))
            QCOMPARE(Click(*form_, "Command2"), QStringList());
        Choose(constraint);
        QTest::mouseClick(Child<QCheckBox>(map_, "EfficiencyLines"), Qt::LeftButton);
        auto* lesson = plot_->findChild<ConstraintLayer*>();
        QTRY_COMPARE(lesson->Scene().efficiency.size(), std::size_t(3));
        QVERIFY(WaitForFrame());
        plot_->replot(QCustomPlot::rpImmediateRefresh);
        auto* layer = plot_->findChild<MapLayer*>();
        std::vector<map::Box> labels;
        std::vector<int> owners;
        QStringList texts;
        for (const MapLayer::Placed& p : layer->Labels()) {
            labels.push_back(p.box);
            owners.push_back(p.owner);
            texts << p.text;
        }
        qInfo("%s: %s", QTest::currentDataTag(), qPrintable(texts.join(QStringLiteral(" | "))));
        QCOMPARE(map::CountOverlaps(labels, layer->Obstacles()), std::size_t(0));
        QCOMPARE(map::CountCrossings(labels, owners, layer->Lines()), std::size_t(0));
        // The lines are there to be crossed: the efficiency's, the constraint's.
        const QRectF r = plot_->axisRect()->rect();
        int verticals = 0;
        for (const auto& line : lesson->Scene().efficiency) {
            const double x = plot_->xAxis->coordToPixel(line.RL);
            verticals += x > r.left() && x < r.right();
        }
        QVERIFY(verticals >= 1);
        QVERIFY(layer->Lines().size() > 50);
        // Each efficiency line in view is named, on the line or beside it.
        for (std::size_t n = 0; n < lesson->Scene().efficiency.size(); ++n) {
            const double x = plot_->xAxis->coordToPixel(lesson->Scene().efficiency[n].RL);
            if (x < r.left() + 30 || x > r.right() - 30)
                continue;
            QVERIFY2(layer->VerticalLabels().at(n), qPrintable(QString::number(n)));
            const map::Box& b = *layer->VerticalLabels()[n];
            QVERIFY(b.left - 4 <= x && b.right + 4 >= x);
        }
        QVERIFY(lesson->LabelRects().size() >= 1);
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
