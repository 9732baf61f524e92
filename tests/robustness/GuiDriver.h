#pragma once

#include <QString>
#include <cstddef>

// What the robustness tests read beyond the windows' own texts: malformed
// numbers and the memory the program holds.
namespace potmax::robustness {

// True for a text that is not a well-formed number to a user: empty, holding
// nan or inf in any spelling, or a zero with a minus sign.
bool ShowsBadNumber(const QString& text);

// A field of /proc/self/status in kB (VmRSS, VmSize, ...), -1 when missing.
long ProcStatusKb(const char* field);

// Bytes the heap holds for the program right now.
std::size_t HeapBytesInUse();

} // namespace potmax::robustness
