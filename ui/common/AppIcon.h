#pragma once

#include <QIcon>

namespace potmax {

// The fuel-pump icon of both windows.
QIcon AppIcon();

} // namespace potmax
