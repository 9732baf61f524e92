/*
 * Checks an entry's text by its characters alone and picks the message for a refusal. FaultOf
 * decides for both paths: RefusalOf just returns the message, while CheckEntry fills the
 * CircuitState, lets ValidateEntry show the message and set EntryError, and reads that flag back.
 * The order of the characters is not tested, so "1e" and "--" pass.
 */
#include "input/ValidateEntry.h"

#include <algorithm>

namespace potmax {

bool IsAllowedEntryChar(char c) noexcept {
    return (c >= '0' && c <= '9') || c == 'e' || c == '.' || c == 'E' || c == '-' || c == '+';
}

EntryFault FaultOf(std::string_view text) noexcept {
    if (text.empty())
        return EntryFault::Empty;
    // Any byte outside the set is refused; a non-ASCII character is made of
    // such bytes only, so a byte scan sees it.
    return std::all_of(text.begin(), text.end(), IsAllowedEntryChar)
               ? EntryFault::None
               : EntryFault::DisallowedCharacter;
}

std::optional<std::string_view> RefusalOf(Entry entry, std::string_view text) {
    switch (FaultOf(text)) {
        case EntryFault::Empty:
            return MessagesFor(entry).forgot;
        case EntryFault::DisallowedCharacter:
            return MessagesFor(entry).inputError;
        case EntryFault::None:
            break;
    }
    return std::nullopt;
}

void ValidateEntry(CircuitState& s, const std::string& text, const MessageSink& show) {
    s.EntryError = 0;
    switch (FaultOf(text)) {
        case EntryFault::Empty:
            show(s.ForgotMessage);
            break;
        case EntryFault::DisallowedCharacter:
            show(s.InputErrorMessage);
            break;
        case EntryFault::None:
            return;
    }
    // Reached only after a message was shown; a good text has already returned with EntryError at
    // 0.
    s.EntryError = 1;
}

bool CheckEntry(CircuitState& s, Entry entry, std::string_view text, const MessageSink& show) {
    const EntryMessages m = MessagesFor(entry);
    s.EntryText.assign(text);
    // Both messages must be stored before ValidateEntry runs, because it shows what the record
    // holds.
    s.ForgotMessage.assign(m.forgot);
    s.InputErrorMessage.assign(m.inputError);
    ValidateEntry(s, s.EntryText, show);
    return s.EntryError != 1;
}

} // namespace potmax
