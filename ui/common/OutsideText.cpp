/*
 * Rewrites text so that a label, title or tooltip shows it as it stands. OutsideText marks the
 * control characters, and the title, tooltip and path forms build on it. Breakable and Unbroken
 * work apart from it, on line breaking alone.
 */
#include "ui/common/OutsideText.h"

#include <QDir>

namespace potmax {

namespace {

constexpr QChar kBreak(0x200B);

// kBreak counts too, so a second Breakable adds nothing.
bool CanBreakAfter(QChar c) {
    return c.isSpace() || c == QLatin1Char('/') || c == QLatin1Char('-') || c == kBreak;
}

} // namespace

QString OutsideText(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // U+2400..U+241F picture C0 controls; U+2421 pictures DEL.
        if (u < 0x20)
            shown += QChar(char16_t(0x2400 + u));
        else if (u == 0x7F)
            shown += QChar(char16_t(0x2421));
        else
            shown += c;
    }
    return shown;
}

QString TitleText(const QString& text) {
    // "[*][*]" is how a title writes "[*]" itself.
    return OutsideText(text).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

QString PlainToolTip(const QString& text) {
    // Wrapped in a paragraph, an empty text would no longer be empty and would bring up a blank
    // tooltip.
    if (text.isEmpty())
        return {};
    return QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>")
        .arg(OutsideText(text).toHtmlEscaped());
}

QString PathText(const QString& path) { return OutsideText(QDir::toNativeSeparators(path)); }

QString Breakable(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / kLongestRun);
    int run = 0;
    for (const QChar c : text) {
        // 100 letters get breaks after the 40th and the 80th; exactly 40 get none.
        if (run == kLongestRun && !CanBreakAfter(c)) {
            out += kBreak;
            run = 0;
        }
        out += c;
        run = CanBreakAfter(c) ? 0 : run + 1;
    }
    return out;
}

QString Unbroken(const QString& text) {
    // This also takes out any U+200B the text held before Breakable.
    QString out = text;
    out.remove(kBreak);
    return out;
}

} // namespace potmax
