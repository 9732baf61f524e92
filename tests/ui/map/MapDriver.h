#pragma once

// Opens the power map from the main window and reads it as a user does:
// the pixels of the plot, its axes, the panel, the status line.

#include <qcustomplot.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <optional>

#include "core/map/Viridis.h"
#include "tests/ui/main/FormDriver.h"
#include "ui/map/MapLayer.h"
#include "ui/map/PlotMapping.h"

namespace potmax::testing {

inline QWidget* MapWindowOrNull() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("PowerMap") && w->isVisible())
            return w;
    return nullptr;
}

// The step of the colour table a pixel shows, -1 for any other colour.
inline int TableStep(QRgb pixel) {
    const auto& table = map::ViridisTable();
    for (std::size_t n = 0; n < table.size(); ++n)
        if ((table[n] & 0xffffffu) == (pixel & 0xffffffu))
            return static_cast<int>(n);
    return -1;
}

inline bool IsGrey(QRgb pixel) { return (pixel & 0xffffffu) == (map::kNoPowerColour & 0xffffffu); }

struct Brightest {
    QPointF at;
    int step = -1;
};

class MapFixture : public MainWindowFixture {
protected:
    bool OpenMap() {
        // Each test starts from the window's own choices.
        QSettings settings;
        settings.remove(QStringLiteral("MappaDellaPotenza/stessaScala"));
        settings.remove(QStringLiteral("MappaDellaPotenza/colori"));
        if (!OpenMainWindow())
            return false;
        QTest::mouseClick(Child<QPushButton>(*form_, "MapButton"), Qt::LeftButton);
        map_ = MapWindowOrNull();
        if (!map_ || !QTest::qWaitForWindowExposed(map_))
            return false;
        plot_ = Child<QCustomPlot>(map_, "MapPlot");
        // Room for the peak to span several pixels.
        map_->resize(1000, 760);
        return WaitForMap();
    }

    // Until the plot shows map colours at a fraction (fx, fy) of its area. A
    // line of equal power may pass through that very pixel (where it falls
    // differs by a pixel between machines), so a few pixels round it are
    // looked at: a line is never as wide as they are apart.
    bool WaitForMap(double fx = 0.5, double fy = 0.5) {
        // Bounded only against a map that never comes: a loaded machine may
        // take seconds over what is a moment on an idle one.
        QApplication::processEvents();
        return QTest::qWaitFor(
            [&] {
                const QImage image = Grab();
                const QRect r = plot_->axisRect()->rect();
                if (!plot_->isVisible() || r.isEmpty())
                    return false;
                const QPoint at =
                    QPoint(r.left() + int(fx * r.width()), r.top() + int(fy * r.height())) *
                    image.devicePixelRatio();
                const int d = 5 * int(image.devicePixelRatio());
                for (const QPoint& p : {at, at + QPoint(d, 0), at - QPoint(d, 0), at + QPoint(0, d),
                                        at - QPoint(0, d)}) {
                    if (image.rect().contains(p) &&
                        (TableStep(image.pixel(p)) >= 0 || IsGrey(image.pixel(p))))
                        return true;
                }
                return false;
            },
            30000);
    }

    // Until the map layer holds a frame for the plot's whole area; bounded,
    // as WaitForMap, only against a frame that never comes.
    bool WaitForFrame() {
        auto* layer = plot_->findChild<MapLayer*>();
        return QTest::qWaitFor(
            [&] {
                return layer->Frame().image.size() ==
                       plot_->axisRect()->rect().size() * plot_->bufferDevicePixelRatio();
            },
            30000);
    }

    // The constraint and the efficiency lines as the window starts.
    static void ForgetChoices() {
        QSettings settings;
        settings.remove(QStringLiteral("MappaDellaPotenza/vincolo"));
        settings.remove(QStringLiteral("MappaDellaPotenza/lineeDiRendimento"));
        settings.remove(QStringLiteral("MappaDellaPotenza/sezioneRe"));
    }

    // Picks the constraint from the keyboard, as a user does.
    void Choose(int index) {
        auto* combo = Child<QComboBox>(map_, "ConstraintChoice");
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int n = 0; n < index; ++n)
            QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentIndex(), index);
    }

    QImage Grab() const { return plot_->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Where the map puts a load, in logical pixels of the plot.
    QPointF Pixel(double RL, double XL) const {
        return ToQt(MapMappingOf(*plot_).ToScreen({RL, XL}));
    }

    // The highest colour step inside the plot area, and the middle of the
    // pixels that show it.
    Brightest FindBrightest(const QImage& image) const {
        Brightest b;
        const QRect area = plot_->axisRect()->rect();
        double sx = 0, sy = 0, count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const int step = TableStep(image.pixel(x, y));
                if (step > b.step) {
                    b.step = step;
                    sx = sy = count = 0;
                }
                if (step == b.step && step >= 0) {
                    sx += x;
                    sy += y;
                    ++count;
                }
            }
        if (count > 0)
            b.at = QPointF(sx / count, sy / count);
        return b;
    }

    // Pixels of exactly this colour in r.
    std::vector<QPoint> PixelsOf(const QImage& image, QColor colour, QRect r) const {
        std::vector<QPoint> found;
        r &= image.rect();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (image.pixel(x, y) == colour.rgb())
                    found.emplace_back(x, y);
        return found;
    }

    void Wheel(QPoint at, int steps) {
        QWheelEvent event(QPointF(at), plot_->mapToGlobal(QPointF(at)), QPoint(),
                          QPoint(0, 120 * steps), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(plot_, &event);
    }

    // With plain spaces for the unbreakable ones that keep units by their numbers.
    QString Panel() const {
        return Child<QPlainTextEdit>(map_, "MapPanel")
            ->toPlainText()
            .replace(QChar(0xa0), QLatin1Char(' '));
    }
    QString Status() const { return Child<QLabel>(map_, "MapStatus")->text(); }

    QWidget* map_ = nullptr;
    QCustomPlot* plot_ = nullptr;
};

} // namespace potmax::testing
