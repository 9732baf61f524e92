// The labels of the sections under the map, by the map's rule: none covers
// another or a marked point, none is crossed by a curve or by the dashed line
// of Pmax, and the maxima keep their labels.
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "MapDriver.h"
#include "core/map/LabelPlacement.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

// The box of a label's text as drawn: its item's corners, less the padding.
map::Box TextBox(QCPItemText& label) {
    const QPointF a = label.topLeft->pixelPosition(), b = label.bottomRight->pixelPosition();
    const QMargins p = label.padding();
    return {a.x() + p.left(), a.y() + p.top(), b.x() - p.right(), b.y() - p.bottom()};
}

// The curves and the straight lines as drawn.
std::vector<map::Segment> LinesOf(QCustomPlot& plot) {
    std::vector<map::Segment> lines;
    for (int n = 0; n < plot.graphCount(); ++n) {
        QCPGraph* g = plot.graph(n);
        if (g->lineStyle() == QCPGraph::lsNone || !g->visible())
            continue;
        std::vector<map::Anchor> points;
        for (auto it = g->data()->constBegin(); it != g->data()->constEnd(); ++it)
            points.push_back(
                {g->keyAxis()->coordToPixel(it->key), g->valueAxis()->coordToPixel(it->value)});
        map::AddPolyline(lines, points, -1);
    }
    for (int n = 0; n < plot.itemCount(); ++n)
        if (auto* line = qobject_cast<QCPItemStraightLine*>(plot.item(n));
            line && line->visible()) {
            const double y = line->point1->pixelPosition().y();
            lines.push_back({{-1e4, y}, {1e4, y}, 1});
        }
    return lines;
}

// The marked points, as the dots of their markers.
std::vector<map::Box> MarksOf(QCustomPlot& plot) {
    std::vector<map::Box> marks;
    for (int n = 0; n < plot.graphCount(); ++n) {
        QCPGraph* g = plot.graph(n);
        if (g->lineStyle() != QCPGraph::lsNone)
            continue;
        for (auto it = g->data()->constBegin(); it != g->data()->constEnd(); ++it) {
            const double x = g->keyAxis()->coordToPixel(it->key);
            const double y = g->valueAxis()->coordToPixel(it->value);
            marks.push_back({x - 3, y - 3, x + 3, y + 3});
        }
    }
    return marks;
}

} // namespace

class MapSectionLabels : public QObject, public MapFixture {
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

    void noLabelCoveredOrCrossed_data() {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<int>("constraint");
        QTest::addColumn<QSize>("window");
        const QSize wide(1400, 900), narrow(900, 760);
        const std::pair<const char*, QStringList> circuits[] = {
            {"defaults", {}},
            {"Xe = -30", {QStringLiteral("Text3=-30")}},
            {"Xe = 0", {QStringLiteral("Text3=0")}},
            {"audio",
             {QStringLiteral("Text1=20"), QStringLiteral("Text2=0.1"), QStringLiteral("Text3=0.05"),
              QStringLiteral("Text4=8"), QStringLiteral("Text5=2"), QStringLiteral("Text7=100")}},
        };
        for (const QSize& window : {wide, narrow})
            for (const auto& [name, edits] : circuits)
                for (int constraint : {0, 1, 2, 3})
                    QTest::newRow(qPrintable(QStringLiteral("%1, constraint %2, %3")
                                                 .arg(QLatin1String(name))
                                                 .arg(constraint)
                                                 .arg(window == wide ? "wide" : "narrow")))
                        << edits << constraint << window;
    }
    void noLabelCoveredOrCrossed() {
        QFETCH(QStringList, edits);
        QFETCH(int, constraint);
        QFETCH(QSize, window);
        map_->resize(window);
        Apply(*form_, edits);
        Choose(constraint);
        QTest::mouseClick(Child<QCheckBox>(map_, "EfficiencyLines"), Qt::LeftButton);
        QVERIFY(WaitForFrame());
        auto* rl = Child<QCustomPlot>(map_, "SectionRL");
        QTRY_VERIFY(rl->yAxis2->visible());
        QApplication::processEvents();
        for (const char* name : {"SectionRL", "SectionXL"}) {
            CheckLabels(*Child<QCustomPlot>(map_, name));
            if (QTest::currentTestFailed())
                return;
        }
    }

    // A window just opened, then resized, a constraint chosen and the
    // section against Re shown, all before it is first painted: the second
    // axis, η's, and the sections' widths come only with that paint, and the
    // labels must be placed for them.
    void labelsPlacedForTheAreaPainted() {
        Apply(*form_, {QStringLiteral("Text1=20"), QStringLiteral("Text2=0.1"),
                       QStringLiteral("Text3=0.05"), QStringLiteral("Text4=8"),
                       QStringLiteral("Text5=2"), QStringLiteral("Text7=100")});
        const QPointer<QWidget> closed = map_;
        map_->close();
        QTRY_VERIFY(closed.isNull());
        QTest::mouseClick(Child<QPushButton>(*form_, "MapButton"), Qt::LeftButton);
        map_ = MapWindowOrNull();
        QVERIFY(map_);
        map_->resize(1150, 900);
        Child<QComboBox>(map_, "ConstraintChoice")->setCurrentIndex(1);
        Child<QCheckBox>(map_, "SourceSweep")->setChecked(true);
        plot_ = Child<QCustomPlot>(map_, "MapPlot");
        QVERIFY(WaitForFrame());
        QApplication::processEvents();
        for (const char* name : {"SectionRL", "SectionXL"}) {
            CheckLabels(*Child<QCustomPlot>(map_, name));
            if (QTest::currentTestFailed())
                return;
        }
    }

private:
    // As painted: every label inside the plot's area, none over another or
    // a mark, none crossed by a line, and every marked maximum named.
    static void CheckLabels(QCustomPlot& plot) {
        plot.replot(QCustomPlot::rpImmediateRefresh);
        const QByteArray name = plot.objectName().toUtf8();
        const QRectF r = plot.axisRect()->rect();
        std::vector<map::Box> labels;
        QStringList texts;
        for (int n = 0; n < plot.itemCount(); ++n)
            if (auto* label = qobject_cast<QCPItemText*>(plot.item(n));
                label && label->visible() && !label->text().isEmpty()) {
                labels.push_back(TextBox(*label));
                texts << label->text();
            }
        qInfo("%s: %s [%gx%g]", name.constData(), qPrintable(texts.join(QStringLiteral(" | "))),
              r.width(), r.height());
        for (const map::Box& b : labels)
            QVERIFY2(b.Inside({r.left(), r.top(), r.right(), r.bottom()}), name.constData());
        QCOMPARE(map::CountOverlaps(labels, MarksOf(plot)), std::size_t(0));
        const std::vector<int> none(labels.size(), -1);
        QCOMPARE(map::CountCrossings(labels, none, LinesOf(plot)), std::size_t(0));
        QVERIFY2(labels.size() >= MarksOf(plot).size(), name.constData());
    }
};

QTEST_MAIN(MapSectionLabels)
#include "test_map_section_labels.moc"
