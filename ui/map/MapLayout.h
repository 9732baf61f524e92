#pragma once

class QFontMetrics;
class QLabel;
class QSplitter;
class QWidget;

namespace potmax {

// How the map window is laid out: the body (the map, or a message in its
// place, over the sections; the side column beside) over the status line.

// Said in place of the map when it cannot be drawn.
QLabel* NewMessageLabel();
// The map over its sections, the map growing first.
QSplitter* NewMapAndSections(QWidget* map, QWidget* sections);
// The map and the side column, which gives way first.
QSplitter* NewBody(QWidget* map, QWidget* side);
// The load under the pointer.
QLabel* NewStatusLine(const QFontMetrics& metrics);

} // namespace potmax
