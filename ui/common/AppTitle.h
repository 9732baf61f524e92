#pragma once

#include <QString>

namespace potmax {

// The caption of the main window and of every message box.
inline QString AppTitle() { return QStringLiteral("Potenza massima al carico"); }

} // namespace potmax
