#include "ui/common/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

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

QString Superscript(int exponent) {
    static const char16_t kDigits[] =
        u"\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079";
    QString text;
    if (exponent < 0)
        text += QChar(u'\u207b');
    for (const QChar c : QString::number(std::abs(exponent)))
        text += QChar(kDigits[c.digitValue()]);
    return text;
}

// Drops the zeros after the last significant decimal, and a bare separator.
QString DropTrailingZeros(QString text, QChar point) {
    if (!text.contains(point))
        return text;
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(point))
        text.chop(1);
    return text;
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

QString ShortText(double value, int digits) {
    digits = std::clamp(digits, 1, 17);
    const QLocale locale = UserLocale();
    const QString minus = QString(QChar(kMinusSign));
    if (std::isnan(value))
        return locale.toString(value);
    if (std::isinf(value))
        return (value < 0 ? minus : QString()) + QStringLiteral("\u221e");
    if (value == 0)
        return QStringLiteral("0");
    // The C locale's exponent form gives the decimal exponent after rounding
    // to the digits, which the plain form needs too.
    const QString e = QLocale::c().toString(std::fabs(value), 'e', digits - 1);
    const qsizetype at = e.indexOf(u'e');
    const int exponent = e.mid(at + 1).toInt();
    const QString sign = value < 0 ? minus : QString();
    const QChar point = locale.decimalPoint().at(0);
    if (exponent >= -4 && exponent < 6) {
        const QString plain =
            QLocale::c().toString(std::fabs(value), 'f', std::max(0, digits - 1 - exponent));
        return sign + DropTrailingZeros(QString(plain).replace(u'.', point), point);
    }
    QString mantissa = DropTrailingZeros(e.left(at).replace(u'.', point), point);
    return sign + mantissa + QStringLiteral("\u00b710") + Superscript(exponent);
}

} // namespace potmax
