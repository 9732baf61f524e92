#include "input/ValidateEntry.h"

#include <algorithm>

namespace potmax {

bool IsAllowedEntryChar(char c) noexcept {
    return (c >= '0' && c <= '9') || c == 'e' || c == '.' || c == 'E' || c == '-' || c == '+';
}

void ValidateEntry(CircuitState& s, const std::string& text, const MessageSink& show) {
    s.EntryError = 0;
    if (text.empty()) {
        show(s.ForgotMessage);
        s.EntryError = 1;
        return;
    }
    // Any byte outside the set is refused; a non-ASCII character is made of
    // such bytes only, so a byte scan sees it.
    if (std::all_of(text.begin(), text.end(), IsAllowedEntryChar))
        return;
    show(s.InputErrorMessage);
    s.EntryError = 1;
}

bool CheckEntry(CircuitState& s, Entry entry, std::string_view text, const MessageSink& show) {
    const EntryMessages m = MessagesFor(entry);
    s.EntryText.assign(text);
    s.ForgotMessage.assign(m.forgot);
    s.InputErrorMessage.assign(m.inputError);
    ValidateEntry(s, s.EntryText, show);
    return s.EntryError != 1;
}

} // namespace potmax
