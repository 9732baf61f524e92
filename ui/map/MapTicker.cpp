/*
 * Places axis ticks on whole multiples of a step and labels them with just enough digits to
 * differ. The step comes from the base class, which derives it from the range and the tick count.
 * FitTickCount lowers that count on a crowded axis, and the change shows the next time the axis
 * generates its ticks.
 */
#include "ui/map/MapTicker.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "ui/common/NumberText.h"
#include "ui/map/MapTexts.h"

namespace potmax {

void MapTicker::generate(const QCPRange& range, const QLocale&, QChar, int, QVector<double>& ticks,
                         QVector<double>* subTicks, QVector<QString>* tickLabels) {
    // Cleared before the checks, so a range that cannot be divided ends up without ticks instead
    // of with old ones.
    ticks.clear();
    if (subTicks)
        subTicks->clear();
    if (tickLabels)
        tickLabels->clear();
    const double step = getTickStep(range);
    if (!(step > 0.0) || !std::isfinite(step) || !std::isfinite(range.lower) ||
        !std::isfinite(range.upper))
        return;
    const double first = std::floor(range.lower / step);
    const double last = std::ceil(range.upper / step);
    // Limits the loop below; the negated form also stops a NaN from overflowing bounds.
    if (!(last - first < 1000.0))
        return;
    // A tick within a billionth of a step of an end is on it: a range that
    // ends on 200 shows its 200 however the sums rounded.
    const double slack = step * 1e-9;
    QVector<double> all; // one tick past each end, for the sub-ticks
    for (double n = first; n <= last; ++n) {
        // Multiplied, not summed, so that rounding errors do not pile up from tick to tick.
        double t = n * step;
        if (std::fabs(t) < slack)
            t = 0.0;
        if (t < range.lower && t >= range.lower - slack)
            t = range.lower;
        // With a step of 0.1, 3 * 0.1 comes out just above 0.3; without this the filter below
        // would drop the tick at an upper end of 0.3.
        if (t > range.upper && t <= range.upper + slack)
            t = range.upper;
        all.append(t);
    }
    if (subTicks) {
        for (double t : createSubTickVector(getSubTickCount(step), all))
            if (t >= range.lower && t <= range.upper)
                subTicks->append(t);
    }
    for (double t : all)
        if (t >= range.lower && t <= range.upper)
            ticks.append(t);
    if (!tickLabels)
        return;
    const double magnitude = std::max(std::fabs(range.lower), std::fabs(range.upper));
    const int digits = DigitsFor(magnitude, step);
    for (double t : ticks)
        tickLabels->append(ShortText(t, digits));
}

// One ticker per axis, since FitTickCount sets the count on the ticker and a shared one would
// change the other axes too.
void UseMapTicker(QCustomPlot& plot) {
    for (QCPAxis* axis : plot.axisRect()->axes())
        axis->setTicker(QSharedPointer<QCPAxisTicker>(new MapTicker));
}

// Call it once the range is set; an axis without width keeps its count.
void FitTickCount(QCPAxis& axis) {
    const QCPRange range = axis.range();
    const int width = axis.axisRect()->width();
    if (width <= 0 || !(range.size() > 0.0))
        return;
    // The widest label the default count would give.
    const double magnitude = std::max(std::fabs(range.lower), std::fabs(range.upper));
    const int digits = DigitsFor(magnitude, range.size() / 5.0);
    const QFontMetrics metrics(axis.tickLabelFont());
    const int label = std::max(metrics.horizontalAdvance(ShortText(range.lower, digits)),
                               metrics.horizontalAdvance(ShortText(range.upper, digits)));
    // A width of 300 pixels and labels of 50 give 300 / 75 = 4 ticks; the count stays within 2 ..
    // 5.
    const int count = std::clamp(int(width / (1.5 * std::max(label, 1))), 2, 5);
    if (axis.ticker()->tickCount() != count)
        axis.ticker()->setTickCount(count);
}

} // namespace potmax
