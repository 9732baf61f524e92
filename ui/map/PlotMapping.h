#pragma once

#include <QPointF>

#include "core/map/MapMapping.h"

class QCPAxisRect;
class QCustomPlot;

namespace potmax {

// The map's mapping as the plot shows it now: the ranges of its axes over its
// axis rect, and the field on ratio device pixels to a logical pixel. The
// axes put the lower end of the vertical range on the rect's last row
// (QRect::bottom(), one above its lower edge): the box starts a row higher.
map::MapMapping MapMappingOf(const QCPAxisRect& rect, double ratio);
// On the plot's main axis rect, at the ratio of its paint buffers.
map::MapMapping MapMappingOf(const QCustomPlot& plot);

inline QPointF ToQt(map::ScreenPoint p) { return {p.x, p.y}; }
inline map::ScreenPoint FromQt(QPointF p) { return {p.x(), p.y()}; }
inline Load LoadOf(QPointF p) { return {p.x(), p.y()}; }

} // namespace potmax
