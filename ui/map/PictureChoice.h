#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace potmax {

// What a saved or printed picture of the map holds: the map with its colour
// scale, or the whole figure (map, scale, both sections and a caption line).
enum class MapPictureKind { Map, WholeFigure };

// Asks which of the two, preset chosen; nothing when the user cancels.
std::optional<MapPictureKind> AskPictureKind(QWidget* parent, const QString& title,
                                             MapPictureKind preset);

} // namespace potmax
