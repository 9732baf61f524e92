#pragma once

#include <QLocale>
#include <QString>

namespace potmax {

// Numbers as the user reads them: the decimal separator of the user's locale
// (QLocale(), the system locale unless a default was set), never a group
// separator, and no minus sign in front of a value that shows as zero.

// The user's locale without group separators, for the forms below.
QLocale UserLocale();

// The given decimals with an exponent: ExponentText(5e17, 3) is "5,000E+17".
QString ExponentText(double value, int decimals);

// Fixed decimals: FixedText(50, 3) is "50,000" on an Italian desktop; from
// 1E15 on the same decimals with an exponent, "5,000E+17", so that the text
// keeps fitting its box.
QString FixedText(double value, int decimals);

// General form: up to 15 significant digits, no trailing zeros, no separator
// for a whole value; exponent form ("1,5E-05", "1E+15") below 1E-4 and from
// 1E15 on. Fewer digits where a figure cannot claim fifteen: GeneralText(v, 6).
QString GeneralText(double value, int digits = 15);

// The figures of the map and the windows that follow it: `digits` significant
// digits in the locale's form, trailing zeros dropped, powers of ten written
// out and one minus sign (U+2212) throughout. ShortText(48.0769230769231) is
// "48,0769", ShortText(5e13) "5·10¹³", ShortText(-1.5e-5) "−1,5·10⁻⁵". The
// plain form holds from 1E-4 up to below 1E6.
QString ShortText(double value, int digits = 6);

// The minus sign of ShortText, for texts built around it.
inline constexpr char16_t kMinusSign = u'\u2212';

} // namespace potmax
