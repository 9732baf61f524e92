#include "NumberText.h"

namespace potmax {

namespace {

QLocale UserLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// "-0,000" reads as a negative zero to a student; show it as zero.
QString DropSignOfZero(QString text, const QLocale& locale) {
    const QString minus = locale.negativeSign();
    if (!text.startsWith(minus))
        return text;
    for (const QChar c : text)
        if (c.isDigit() && c.digitValue() != 0)
            return text;
    return text.mid(minus.size());
}

} // namespace

QString FixedText(double value, int decimals) {
    const QLocale locale = UserLocale();
    return DropSignOfZero(locale.toString(value, 'f', decimals), locale);
}

QString GeneralText(double value) {
    const QLocale locale = UserLocale();
    return DropSignOfZero(locale.toString(value, 'G', 15), locale);
}

} // namespace potmax
