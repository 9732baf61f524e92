#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "commands/EntryTexts.h"
#include "core/CircuitState.h"
#include "input/TranslatableText.h"
#include "input/ValidateEntry.h"

// The parts of the three commands before any computation, without widgets:
// what they read into the record, which checks they run in which order, and
// which message ends them. The window hands in a sink that shows a message
// box; the power map hands in one that only keeps the text.
//
//   EntryTexts texts{"100", "50", "20", "50", "-20", "300", "10"};
//   LoadPowerFront(s, texts, sink);       // true: E..XL read into s
//   GridFrontPart(s, texts, kCommand2KMessage, sink);  // true: k > 1 too
//   texts.k = "0.5";
//   GridFrontPart(...)   // false; sink got "k deve essere maggiore di 1!",
//                        // and s.k is 0.5 all the same
namespace potmax {

inline constexpr std::string_view kCommand2KMessage =
    POTMAX_TR_NOOP("potmax::Messages", "k deve essere maggiore di 1!");
inline constexpr std::string_view kCommand3KMessage =
    POTMAX_TR_NOOP("potmax::Messages", "k deve essere maggiore di 1 !");

// Checks E, Re, Xe, RL and XL in this order and, when all pass, reads the five
// into the record. False once a check has sent its message to show.
[[nodiscard]] bool LoadPowerFront(CircuitState& s, const EntryTexts& texts,
                                  const MessageSink& show);

// Reads E, Re, Xe, N and k into the record first, then checks the same five
// in this order and tests k > 1, sending kMessage when it fails. N outside the
// Integer range is stored as 0, which the grid refuses.
[[nodiscard]] bool GridFrontPart(CircuitState& s, const EntryTexts& texts,
                                 std::string_view kMessage, const MessageSink& show);

// The circuit that the power map draws, read from live entry texts.
struct LiveCircuit {
    double E = 0.0;
    double Re = 0.0;
    double Xe = 0.0;
    double RL = 0.0;
    double XL = 0.0;
    double k = 0.0;
};

inline constexpr std::string_view kLiveKMessage =
    POTMAX_TR_NOOP("potmax::Messages", "k deve essere maggiore di 0");

// The entry checks of E, Re, Xe, RL, XL and k in this order, run silently on
// a scratch record: the circuit when all pass and k > 0, otherwise the first
// message that a command would have shown. The record of the windows is not
// touched.
struct LiveResult {
    std::optional<LiveCircuit> circuit;
    std::string message; // set when circuit is empty
};
LiveResult ReadLiveCircuit(const EntryTexts& texts);

} // namespace potmax
