#pragma once

#include <qcustomplot.h>

namespace potmax {

// Ticks at whole multiples of the step, the ends of the range included
// when they lie on one within rounding, labelled through ShortText with as
// many digits as two neighbouring ticks need to differ (a deep zoom), powers
// of ten as "·10⁶".
class MapTicker : public QCPAxisTicker {
public:
    void generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision,
                  QVector<double>& ticks, QVector<double>* subTicks,
                  QVector<QString>* tickLabels) override;
};

// A ticker of its own on every axis of plot.
void UseMapTicker(QCustomPlot& plot);

// Fewer ticks on a horizontal axis whose labels would run together (a deep
// zoom, a narrow section): about one and a half labels' width apart.
void FitTickCount(QCPAxis& axis);

} // namespace potmax
