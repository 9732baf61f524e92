#include "ui/common/NumberText.h"

#include <cmath>

namespace potmax {

namespace {

// Where the general form of 15 significant digits turns to the exponent form.
constexpr double kExponentFrom = 1e15;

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

QLocale UserLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString ExponentText(double value, int decimals) {
    return UserLocale().toString(value, 'E', decimals);
}

QString FixedText(double value, int decimals) {
    const QLocale locale = UserLocale();
    // Beyond 15 integer digits the plain form outgrows every box, whose left
    // edge would cut it into a wrong figure, and its digits are past a
    // Double's precision anyway.
    if (std::fabs(value) >= kExponentFrom)
        return ExponentText(value, decimals);
    return DropSignOfZero(locale.toString(value, 'f', decimals), locale);
}

QString GeneralText(double value, int digits) {
    const QLocale locale = UserLocale();
    return DropSignOfZero(locale.toString(value, 'G', digits), locale);
}

} // namespace potmax
