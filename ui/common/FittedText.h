#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QString>

namespace potmax {

// FixedText(value, decimals), or the same decimals with an exponent when that
// text is wider than width pixels in the given metrics: a result box never
// cuts the leading digits off a number. FittedFixedText(5e13, 3, m, 119)
// gives "5,000E+13" where "50000000000000,000" would not fit.
QString FittedFixedText(double value, int decimals, const QFontMetrics& metrics, int width);

// GeneralText(value), or the same significant digits with an exponent when
// that text is wider than width pixels: "0,000123456789012345" becomes
// "1,23456789012345E-04" in a box too narrow for the leading zeros. Where
// even that is too wide, fewer digits, rounded, in the general form.
QString FittedGeneralText(double value, const QFontMetrics& metrics, int width);

// The width a label gives its text: inside the border, less the indent that a
// label with a border keeps on its aligned side.
int LabelTextWidth(const QLabel& label);

} // namespace potmax
