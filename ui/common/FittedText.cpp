#include "ui/common/FittedText.h"

#include <QLocale>

#include "ui/common/NumberText.h"

namespace potmax {

QString FittedFixedText(double value, int decimals, const QFontMetrics& metrics, int width) {
    const QString plain = FixedText(value, decimals);
    if (metrics.horizontalAdvance(plain) <= width)
        return plain;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'E', decimals);
}

} // namespace potmax
