#pragma once

#include <QString>

// Texts that come from outside the program (a file's path, a circuit file's
// title or note, a typed entry), made safe to show: they are always shown as
// plain text, so that markup in a file name is neither obeyed nor slow, and
// their control characters show as visible marks rather than break the line
// or vanish.
//
//   PathText("/tmp/a\nb.potmax")   // "/tmp/a␊b.potmax"
//   Breakable(QString(300, 'x'))   // the same text with U+200B every 40 characters
namespace potmax {

// The path as the system writes it, its control characters visible.
QString PathText(const QString& path);

// Any other outside text, its control characters visible.
QString OutsideText(const QString& text);

// The outside text as a window's title shows it: its control characters
// visible and a "[*]" in it kept, which a title would take for the place of
// its "modified" mark.
QString TitleText(const QString& text);

// The outside text as a tooltip that shows it as written, never as markup
// (a tooltip reads any text that looks like markup as markup).
QString PlainToolTip(const QString& text);

// The text with a zero-width space inside every run of more than
// kLongestRun characters with no place to break, so that a label that wraps
// at word boundaries shows all of it; Unbroken undoes it.
inline constexpr int kLongestRun = 40;
QString Breakable(const QString& text);
QString Unbroken(const QString& text);

} // namespace potmax
