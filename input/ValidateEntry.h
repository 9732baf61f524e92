#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/CircuitState.h"
#include "input/EntryMessages.h"

namespace potmax {

// Shows one message to the user and returns once it has been dismissed.
using MessageSink = std::function<void(std::string_view message)>;

// True for the characters a number may be written with: ASCII digits and e . E - +
bool IsAllowedEntryChar(char c) noexcept;

// What is wrong with an entry text, if anything: the check's one rule.
enum class EntryFault { None, Empty, DisallowedCharacter };
EntryFault FaultOf(std::string_view text) noexcept;

// The message an entry's check sends for its text, or none when it passes;
// nothing is stored or shown.
std::optional<std::string_view> RefusalOf(Entry entry, std::string_view text);

// Sets EntryError to 0, then shows ForgotMessage for an empty text or
// InputErrorMessage for a text with any disallowed character, and sets
// EntryError to 1 once the message is closed.
void ValidateEntry(CircuitState& s, const std::string& text, const MessageSink& show);

// The whole check of one entry: stores its text and messages in the record,
// validates, and tells whether the command may go on.
[[nodiscard]] bool CheckEntry(CircuitState& s, Entry entry, std::string_view text,
                              const MessageSink& show);

} // namespace potmax
