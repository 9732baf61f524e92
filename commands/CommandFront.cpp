/*
 * Turns the typed entry texts into a circuit in two ways. The command fronts store values in the
 * record and send refusals to a sink, while the live readers touch no record and hand the message
 * back in their result. Both go through ReadCircuit, which checks nothing itself, so a circuit is
 * returned only after the entry checks have passed.
 */
#include "commands/CommandFront.h"

#include "core/CircuitRecord.h"
#include "input/NumberReading.h"

namespace potmax {

Circuit ReadCircuit(const EntryTexts& t) {
    return {{ReadNumber(t.E), ReadNumber(t.Re), ReadNumber(t.Xe)},
            {ReadNumber(t.RL), ReadNumber(t.XL)},
            {ReadInteger(t.N).value_or(0), ReadNumber(t.k)}};
}

std::optional<Circuit> LoadPowerFront(CircuitState& s, const EntryTexts& t,
                                      const MessageSink& show) {
    if (!CheckEntry(s, Entry::E, t.E, show) || !CheckEntry(s, Entry::Re, t.Re, show) ||
        !CheckEntry(s, Entry::Xe, t.Xe, show) || !CheckEntry(s, Entry::RL, t.RL, show) ||
        !CheckEntry(s, Entry::XL, t.XL, show))
        return std::nullopt;
    const Circuit c = ReadCircuit(t);
    // Generator and load are stored only once all five checks have passed, so a refused entry
    // leaves the stored values as they were. The circuit's N and k are unchecked here.
    StoreGenerator(s, c.generator);
    StoreEnteredLoad(s, c.load);
    return c;
}

std::optional<Circuit> GridFrontPart(CircuitState& s, const EntryTexts& t,
                                     std::string_view kMessage, const MessageSink& show) {
    const Circuit c = ReadCircuit(t);
    // Stored before the checks, so the record keeps the new values even when an entry or k is
    // refused.
    StoreGenerator(s, c.generator);
    StoreGridSpec(s, c.grid);
    if (!CheckEntry(s, Entry::E, t.E, show) || !CheckEntry(s, Entry::Re, t.Re, show) ||
        !CheckEntry(s, Entry::Xe, t.Xe, show) || !CheckEntry(s, Entry::N, t.N, show) ||
        !CheckEntry(s, Entry::k, t.k, show))
        return std::nullopt;
    // Written as a negation so that a NaN k is refused as well; k = 1 is refused too.
    if (!(s.k > 1.0)) {
        s.ForgotMessage = kMessage;
        show(s.ForgotMessage);
        return std::nullopt;
    }
    return c;
}

namespace {

// The live checks, then k above least, or the message kMessage.
LiveResult ReadLive(const EntryTexts& t, double least, std::string_view kMessage) {
    LiveResult result;
    // The load-power command's checks, then the one of k.
    for (const auto& [entry, text] :
         {std::pair{Entry::E, &t.E}, std::pair{Entry::Re, &t.Re}, std::pair{Entry::Xe, &t.Xe},
          std::pair{Entry::RL, &t.RL}, std::pair{Entry::XL, &t.XL}, std::pair{Entry::k, &t.k}})
        if (const auto refusal = RefusalOf(entry, *text)) {
            result.message = *refusal;
            return result;
        }
    const Circuit c = ReadCircuit(t);
    // The bound itself is excluded: with least 0.0, k = 0.5 passes, while with least 1.0 it gives
    // kMessage.
    if (!(c.grid.k > least)) {
        result.message = kMessage;
        return result;
    }
    result.circuit = c;
    return result;
}

} // namespace

LiveResult ReadLiveCircuit(const EntryTexts& t) { return ReadLive(t, 0.0, kLiveKMessage); }

LiveResult ReadMapCircuit(const EntryTexts& t) { return ReadLive(t, 1.0, kCommand2KMessage); }

} // namespace potmax
