#pragma once

#include <QFontMetrics>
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

} // namespace potmax
