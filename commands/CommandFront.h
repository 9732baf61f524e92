#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "commands/EntryTexts.h"
#include "core/Circuit.h"
#include "core/CircuitState.h"
#include "core/TranslatableText.h"
#include "input/ValidateEntry.h"

// The parts of the three commands before any computation, without widgets:
// what they read into the record, which checks they run in which order, and
// which message ends them. The window hands in a sink that shows a message
// box; the power map reads the entries silently.
//
//   EntryTexts texts{"100", "50", "20", "50", "-20", "300", "10"};
//   LoadPowerFront(s, texts, sink);       // the circuit: E..XL read into s
//   GridFrontPart(s, texts, kCommand2KMessage, sink);  // the circuit: k > 1 too
//   texts.k = "0.5";
//   GridFrontPart(...)   // empty; sink got "k deve essere maggiore di 1!",
//                        // and s.k is 0.5 all the same
namespace potmax {

inline constexpr std::string_view kCommand2KMessage =
    POTMAX_TR_NOOP("potmax::Messages", "k deve essere maggiore di 1!");
inline constexpr std::string_view kCommand3KMessage =
    POTMAX_TR_NOOP("potmax::Messages", "k deve essere maggiore di 1 !");

// The entry texts as numbers, unchecked: N outside the Integer range reads 0,
// which the grid refuses.
Circuit ReadCircuit(const EntryTexts& texts);

// Checks E, Re, Xe, RL and XL in this order and, when all pass, reads the five
// into the record. Empty once a check has sent its message to show.
[[nodiscard]] std::optional<Circuit> LoadPowerFront(CircuitState& s, const EntryTexts& texts,
                                                    const MessageSink& show);

// Reads E, Re, Xe, N and k into the record first, then checks the same five
// in this order and tests k > 1, sending kMessage when it fails.
[[nodiscard]] std::optional<Circuit> GridFrontPart(CircuitState& s, const EntryTexts& texts,
                                                   std::string_view kMessage,
                                                   const MessageSink& show);

inline constexpr std::string_view kLiveKMessage =
    POTMAX_TR_NOOP("potmax::Messages", "k deve essere maggiore di 0");

// The circuit that the power map and the phasors draw, read from the live
// entry texts: the checks of E, Re, Xe, RL, XL and k in this order, without a
// record, and k > 0; otherwise the first message that a command would have
// shown. N is read, unchecked.
struct LiveResult {
    std::optional<Circuit> circuit;
    std::string message; // set when circuit is empty
};
LiveResult ReadLiveCircuit(const EntryTexts& texts);

// The circuit the power map draws: the same checks, then the main window's
// rule for k, k > 1, with the message of "calcola Pmax, RLott, XLott" (the
// map's first view reaches k |Re| along RL, where the grid's search goes).
LiveResult ReadMapCircuit(const EntryTexts& texts);

} // namespace potmax
