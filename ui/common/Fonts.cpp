#include "ui/common/Fonts.h"

#include <QStringList>
#include <cmath>

namespace potmax {

QFont FormFont(double points) {
    QFont font;
    // Fallbacks by width: at 11 px bold Liberation Sans (Arial's metrics) fits
    // every caption of the windows, DejaVu Sans Condensed just does, and plain
    // DejaVu Sans cuts "[Veff]" and "RL[ott]".
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial"), QStringLiteral("DejaVu Sans Condensed"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(true);
    return font;
}

} // namespace potmax
