// Where the map puts its loads at the screen's ratio of device pixels (run
// at 1, and at 2 under QT_SCALE_FACTOR=2): the colours, the lesson's lines
// and the status line all at the pixels the field samples.
#define QTEST_QPA_MOUSE_HANDLING
#include <QCheckBox>
#include <QtTest>
#include <bit>
#include <cmath>

#include "MapDriver.h"
#include "core/map/PowerField.h"
#include "ui/map/ConstraintLayer.h"
#include "ui/map/MapTexts.h"

using namespace potmax;
using namespace potmax::testing;

namespace {

const Generator kDefaults{100, 50, 20};

} // namespace

class MapMappingTest : public QObject, public MapFixture {
    Q_OBJECT
private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void init() { QVERIFY(OpenMap()); }
    void cleanup() { CloseMainWindow(); }

    void runsAtTheScreensRatio() {
        QCOMPARE(plot_->bufferDevicePixelRatio(),
                 qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? 2.0 : 1.0);
    }

    // Under the pointer, on whole and on half logical pixels: the colour of
    // the field's sample of the device pixel there, and in the status line
    // that sample's load and power, to the bit.
    void theStatusLineReadsThePixelTheMapColours() {
        auto* layer = plot_->findChild<MapLayer*>();
        QVERIFY(layer);
        QTRY_VERIFY(!layer->Frame().image.isNull());
        const double ratio = plot_->bufferDevicePixelRatio();
        const MapFrame& frame = layer->Frame();
        const map::MapArea a = frame.area;
        const auto columns = static_cast<std::size_t>(frame.image.width());
        const auto rows = static_cast<std::size_t>(frame.image.height());
        std::vector<double> field;
        map::ComputePowerField(kDefaults, a, columns, rows, field, 1);
        // The image's corner where the axes put the area's.
        const double left = plot_->xAxis->coordToPixel(a.rlMin);
        const double top = plot_->yAxis->coordToPixel(a.xlMax);
        const QRect r = plot_->axisRect()->rect();
        const int rlDigits = DigitsFor(std::max(std::fabs(a.rlMin), std::fabs(a.rlMax)),
                                       (a.rlMax - a.rlMin) / r.width(), 6);
        const int xlDigits = DigitsFor(std::max(std::fabs(a.xlMin), std::fabs(a.xlMax)),
                                       (a.xlMax - a.xlMin) / r.height(), 6);
        const QImage shown = Grab();
        QCOMPARE(shown.devicePixelRatio(), ratio);
        int compared = 0;
        // Across the plane, the steep side by RL = 0 most, on whole and half pixels.
        std::vector<QPointF> points;
        for (const double RL : {3.0, 9.0, 20.0, 60.0, 250.0})
            for (const double XL : {-190.0, -60.0, 10.0, 90.0, 170.0})
                points.push_back(Pixel(RL, XL) + QPointF(points.size() % 2 * 0.5,
                                                         points.size() % 3 == 1 ? 0.5 : 0.0));
        for (const QPointF at : points) {
            const auto col = static_cast<std::size_t>(std::floor((at.x() - left) * ratio));
            const auto row = static_cast<std::size_t>(std::floor((at.y() - top) * ratio));
            QVERIFY(col < columns && row < rows);
            // The block of device pixels round it shows their own samples.
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    const std::size_t c = col + dc, rr = row + dr;
                    const QRgb pixel = shown.pixel(int(std::lround(left * ratio)) + int(c),
                                                   int(std::lround(top * ratio)) + int(rr));
                    qInfo("%zu %zu %x %d", c, rr, pixel, TableStep(pixel));
                    if (TableStep(pixel) < 0)
                        continue; // a line of equal power or its label
                    const int step = map::ColourStep(field[rr * columns + c], frame.scaleTop);
                    QCOMPARE(TableStep(pixel), step);
                    ++compared;
                }
            // The field's own centre rule: the load it sampled there.
            const Load load{a.rlMin + ((double(col) + 0.5) / double(columns)) * (a.rlMax - a.rlMin),
                            a.xlMax - ((double(row) + 0.5) / double(rows)) * (a.xlMax - a.xlMin)};
            QCOMPARE(std::bit_cast<std::uint64_t>(map::MapPower(kDefaults, load)),
                     std::bit_cast<std::uint64_t>(field[row * columns + col]));
            QMouseEvent move(QEvent::MouseMove, at, plot_->mapToGlobal(at), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(plot_, &move);
            QCOMPARE(Status(), PointerText(kDefaults, load, rlDigits, xlDigits));
        }
        QVERIFY2(compared > 100, qPrintable(QString::number(compared)));
    }

    // The lesson's lines of equal efficiency where the axes put their RL,
    // within the pixel a one-pixel line is rounded to.
    void theLessonsLinesLieWhereTheAxesPutThem() {
        auto* efficiency = Child<QCheckBox>(map_, "EfficiencyLines");
        if (!efficiency->isChecked())
            QTest::mouseClick(efficiency, Qt::LeftButton);
        auto* lesson = plot_->findChild<ConstraintLayer*>();
        QVERIFY(lesson);
        QTRY_COMPARE(lesson->Scene().efficiency.size(), std::size_t(3));
        plot_->replot(QCustomPlot::rpImmediateRefresh);
        const double ratio = plot_->bufferDevicePixelRatio();
        const QImage shown = Grab();
        const QRect area = plot_->axisRect()->rect();
        std::vector<double> lines;
        for (const auto& line : lesson->Scene().efficiency)
            lines.push_back(plot_->xAxis->coordToPixel(line.RL) * ratio);
        std::vector<int> near(lines.size(), 0);
        int far = 0;
        for (int y = int(area.top() * ratio); y < int(area.bottom() * ratio); ++y)
            for (int x = int(area.left() * ratio); x < int(area.right() * ratio); ++x) {
                if (shown.pixel(x, y) != kEfficiencyColour.rgb())
                    continue;
                const QPointF logical = QPointF(x, y) / ratio;
                bool onLabel = false;
                for (const QRectF& label : lesson->LabelRects())
                    onLabel = onLabel || label.adjusted(-1, -1, 1, 1).contains(logical);
                if (onLabel)
                    continue;
                bool found = false;
                for (std::size_t n = 0; n < lines.size(); ++n)
                    if (std::fabs(x + 0.5 - lines[n]) <= 1.0) {
                        ++near[n];
                        found = true;
                    }
                far += !found;
            }
        QCOMPARE(far, 0);
        for (std::size_t n = 0; n < lines.size(); ++n)
            if (lines[n] > (area.left() + 1) * ratio && lines[n] < (area.right() - 1) * ratio)
                QVERIFY2(near[n] > 20, qPrintable(QString::number(n)));
    }
};

QTEST_MAIN(MapMappingTest)
#include "test_map_mapping.moc"
