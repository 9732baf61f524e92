// Any byte string through the entry check and the number reading, held
// against the independent readers of ReferenceReading.
#include <bit>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "ReferenceReading.h"
#include "core/CircuitState.h"
#include "input/EntryMessages.h"
#include "input/NumberReading.h"
#include "input/ValidateEntry.h"

namespace {

using potmax::Entry;

constexpr Entry kEntries[] = {Entry::E,  Entry::Re, Entry::Xe, Entry::RL,
                              Entry::XL, Entry::N,  Entry::k};

// Prints at most the first 200 bytes in hex, since the input may hold unprintable bytes, then
// aborts, which libFuzzer records as a crash together with the input.
void Fail(std::string_view text, const char* what, const std::string& detail = {}) {
    std::fprintf(stderr, "MISMATCH: %s %s\ninput (%zu bytes):", what, detail.c_str(), text.size());
    for (std::size_t p = 0; p < text.size() && p < 200; ++p)
        std::fprintf(stderr, " %02x", static_cast<unsigned char>(text[p]));
    std::fputc('\n', stderr);
    std::abort();
}

// The hexadecimal float and the raw bits tell apart values that a short decimal would print alike.
std::string Bits(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%a (0x%016llx)", v,
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(v)));
    return buf;
}

// Goes from form to double to integer, each step against its reference. The expected values are
// built from the reference's results alone, so a mistake of the program's cannot slip into what it
// is measured by.
void CheckReading(std::string_view text) {
    const std::string form = potmax::ExtractNumberForm(text);
    const std::string expectedForm = potmax::reference::NumberForm(text);
    if (form != expectedForm)
        Fail(text, "number form", "got \"" + form + "\" expected \"" + expectedForm + "\"");

    const double value = potmax::ReadNumber(text);
    const double expected = potmax::reference::FormValue(expectedForm);
    // Bits are compared because == would take -0.0 for 0.0: "-1E-400" must keep its sign.
    if (std::bit_cast<std::uint64_t>(value) != std::bit_cast<std::uint64_t>(expected))
        Fail(text, "ReadNumber", "got " + Bits(value) + " expected " + Bits(expected));

    const std::optional<potmax::Integer> integer = potmax::ReadInteger(text);
    const std::optional<int> expectedInteger = potmax::reference::RoundedInteger(expected);
    if (integer.has_value() != expectedInteger.has_value() ||
        (integer && *integer != *expectedInteger))
        Fail(text, "ReadInteger",
             "got " + (integer ? std::to_string(*integer) : std::string("none")) + " expected " +
                 (expectedInteger ? std::to_string(*expectedInteger) : std::string("none")) +
                 " for " + Bits(expected));
}

// Runs the text through CheckEntry for each entry and compares the verdict, the flag, the stored
// text and the message with what Refused says of the text. The verdict must not depend on the
// entry; only the wording does.
void CheckEntryCheck(std::string_view text) {
    const bool refused = potmax::reference::Refused(text);
    for (Entry entry : kEntries) {
        const potmax::EntryMessages messages = potmax::MessagesFor(entry);
        if (messages.forgot.empty() || messages.inputError.empty() ||
            messages.forgot == messages.inputError)
            Fail(text, "message table", std::to_string(static_cast<int>(entry)));

        potmax::CircuitState s;
        s.EntryError = 1; // left over from an earlier refusal
        std::vector<std::string> shown;
        bool flagWhileShown = false;
        // The sink stands in for the message box and notes the flag while the message is up. With
        // EntryError starting at 1, CheckEntry has to clear it before showing a message and set it
        // again only afterwards.
        const potmax::MessageSink sink = [&](std::string_view m) {
            shown.emplace_back(m);
            flagWhileShown = flagWhileShown || s.EntryError != 0;
        };
        const bool goOn = potmax::CheckEntry(s, entry, text, sink);

        if (s.EntryText != text)
            Fail(text, "EntryText not the entry's text");
        // goOn must be the opposite of refused, and an accepted text must also clear the leftover
        // 1.
        if (goOn == refused || s.EntryError != (refused ? 1 : 0))
            Fail(text, "verdict",
                 "entry " + std::to_string(static_cast<int>(entry)) + " goOn=" +
                     std::to_string(goOn) + " EntryError=" + std::to_string(s.EntryError));
        if (shown.size() != (refused ? 1u : 0u))
            Fail(text, "message count", std::to_string(shown.size()));
        if (flagWhileShown)
            Fail(text, "EntryError set before the message was closed");
        if (refused) {
            // Empty text gets the forgotten-value message, a foreign character the input-error
            // one.
            const std::string_view want = text.empty() ? messages.forgot : messages.inputError;
            if (shown.front() != want)
                Fail(text, "message text", "got \"" + shown.front() + "\"");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The reading must not follow the process locale: run under one whose
    // decimal separator is a comma when the machine has it.
    if (!std::setlocale(LC_ALL, "it_IT.UTF-8"))
        std::setlocale(LC_ALL, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The view takes its length from size, so zero bytes inside the input count as text and no
    // terminator is needed.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckReading(text);
    CheckEntryCheck(text);
    return 0;
}
