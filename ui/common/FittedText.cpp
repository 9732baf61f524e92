/*
 * Turns numbers into text for a given pixel width, trying the plain form first and an exponent
 * form when that is too wide; LabelTextWidth works out the width a label leaves for such text.
 */
#include "ui/common/FittedText.h"

#include <QLocale>

#include "ui/common/NumberText.h"

namespace potmax {

QString FittedFixedText(double value, int decimals, const QFontMetrics& metrics, int width) {
    const QString plain = FixedText(value, decimals);
    if (metrics.horizontalAdvance(plain) <= width)
        return plain;
    return ExponentText(value, decimals);
}

QString FittedGeneralText(double value, const QFontMetrics& metrics, int width) {
    const QString plain = GeneralText(value);
    if (metrics.horizontalAdvance(plain) <= width)
        return plain;
    const QLocale locale = UserLocale();
    // First the same digits with an exponent, which drops leading zeros;
    // then fewer digits, rounded, until the text fits.
    QString text = locale.toString(value, 'E', 14);
    const qsizetype e = text.indexOf(QLatin1Char('E'));
    qsizetype end = e;
    // Stops at the decimal separator, so a mantissa of 2.00000000000000 ends as 2 once the
    // separator is cut too.
    while (end > 0 && text.at(end - 1) == locale.zeroDigit().at(0))
        --end;
    if (text.mid(end - locale.decimalPoint().size(), locale.decimalPoint().size()) ==
        locale.decimalPoint())
        end -= locale.decimalPoint().size();
    text = text.left(end) + text.mid(e);
    // If even one digit is too wide, that text is still returned.
    for (int digits = 14; digits >= 1 && metrics.horizontalAdvance(text) > width; --digits)
        text = GeneralText(value, digits);
    return text;
}

int LabelTextWidth(const QLabel& label) {
    int indent = label.indent();
    // Follows QLabel's automatic indent for framed labels: contents 100 wide, no margin and an 'x'
    // of 7 leave 100 - 3 = 97.
    if (indent < 0 && label.frameWidth() > 0)
        indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label.margin();
    return label.contentsRect().width() - 2 * label.margin() - qMax(indent, 0);
}

} // namespace potmax
