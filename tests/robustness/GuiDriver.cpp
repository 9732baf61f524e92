/*
 * Measures what the tests compare: whether a shown text is a malformed number, and how much memory
 * the process holds.
 */
#include "GuiDriver.h"

#include <QFile>
#include <QRegularExpression>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace potmax::robustness {

bool ShowsBadNumber(const QString& text) {
    // A zero with a minus sign is no number a user expects either.
    static const QRegularExpression bad(
        QStringLiteral("\\b(nan|inf)\\b|\u221e|-0(,0+|\\.0+)?(?![\\d,.])"),
        QRegularExpression::CaseInsensitiveOption);
    return text.trimmed().isEmpty() || bad.match(text).hasMatch();
}

long ProcStatusKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // With the colon a field name cannot match the start of a longer one.
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

std::size_t HeapBytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer replaces malloc, so the C library's own counts would miss these
    // allocations.
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    // Blocks in use in the arenas plus the large ones that were mapped separately.
    return m.uordblks + m.hblkhd;
#endif
}

} // namespace potmax::robustness
