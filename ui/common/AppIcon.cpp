#include "AppIcon.h"

namespace potmax {

QIcon AppIcon() { return QIcon(); }

} // namespace potmax
