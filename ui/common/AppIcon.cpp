#include "ui/common/AppIcon.h"

#include <QPixmap>

// Hand-drawn in the 16 colours of the VGA palette.
#include "icons/potmax-16.xpm"
#include "icons/potmax-32.xpm"

namespace potmax {

QIcon AppIcon() {
    QIcon icon;
    icon.addPixmap(QPixmap(potmax_16));
    icon.addPixmap(QPixmap(potmax_32));
    return icon;
}

} // namespace potmax
