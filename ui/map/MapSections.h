#pragma once

#include <QPalette>
#include <QString>

#include "core/map/PowerField.h"

class QCustomPlot;
class QCPRange;
class QWidget;

namespace potmax {

// The two curves a teacher draws: P against RL at XL = -Xe, and P against XL
// at RL = Re, over the loads the map shows, with the maximum marked.
enum class SectionAxis { RL, XL };

QCustomPlot* NewSectionPlot(const QPalette& palette, const QString& accessibleName);

// The two sections side by side, in a row of their own under the map, and a
// third beside them when asked for: P against the generator's Re.
struct SectionPlots {
    QCustomPlot* rl = nullptr;
    QCustomPlot* xl = nullptr;
    QCustomPlot* re = nullptr;
    QWidget* row = nullptr;
};
SectionPlots NewSectionPlots(const QPalette& palette);

void ShowSection(QCustomPlot& plot, const Generator& c, SectionAxis along, const QCPRange& range);

} // namespace potmax
