/*
 * Turns entry texts into numbers, with CheckEntry sending the message when a text is refused.
 * LoadPowerFront stores its numbers only after all checks pass, while GridFrontPart stores first
 * and keeps them even on failure. ReadLiveCircuit reuses the first on a record of its own.
 */
#include "commands/CommandFront.h"

#include "input/NumberReading.h"

namespace potmax {

bool LoadPowerFront(CircuitState& s, const EntryTexts& t, const MessageSink& show) {
    // The chain stops at the first failing check, so later entries are not checked and send no
    // message.
    if (!CheckEntry(s, Entry::E, t.E, show) || !CheckEntry(s, Entry::Re, t.Re, show) ||
        !CheckEntry(s, Entry::Xe, t.Xe, show) || !CheckEntry(s, Entry::RL, t.RL, show) ||
        !CheckEntry(s, Entry::XL, t.XL, show))
        return false;
    s.E = ReadNumber(t.E);
    s.Re = ReadNumber(t.Re);
    s.Xe = ReadNumber(t.Xe);
    s.RL = ReadNumber(t.RL);
    s.XL = ReadNumber(t.XL);
    return true;
}

bool GridFrontPart(CircuitState& s, const EntryTexts& t, std::string_view kMessage,
                   const MessageSink& show) {
    s.E = ReadNumber(t.E);
    s.Re = ReadNumber(t.Re);
    s.Xe = ReadNumber(t.Xe);
    // A value outside the Integer range is no sample count: the grid refuses it.
    s.N = ReadInteger(t.N).value_or(0);
    s.k = ReadNumber(t.k);
    if (!CheckEntry(s, Entry::E, t.E, show) || !CheckEntry(s, Entry::Re, t.Re, show) ||
        !CheckEntry(s, Entry::Xe, t.Xe, show) || !CheckEntry(s, Entry::N, t.N, show) ||
        !CheckEntry(s, Entry::k, t.k, show))
        return false;
    // Written as a negation so that NaN is refused too; exactly 1 also fails.
    if (!(s.k > 1.0)) {
        s.ForgotMessage = kMessage;
        show(s.ForgotMessage);
        return false;
    }
    return true;
}

LiveResult ReadLiveCircuit(const EntryTexts& t) {
    CircuitState scratch;
    LiveResult result;
    // Copies the text into result, which outlives the view passed in.
    const MessageSink keep = [&result](std::string_view message) { result.message = message; };
    // The load-power command's checks and reading, then the one of k.
    if (!LoadPowerFront(scratch, t, keep) || !CheckEntry(scratch, Entry::k, t.k, keep))
        return result;
    const LiveCircuit c{scratch.E, scratch.Re, scratch.Xe, scratch.RL, scratch.XL, ReadNumber(t.k)};
    // Looser than the grid's test: 0.5 passes here but ends GridFrontPart.
    if (!(c.k > 0.0)) {
        result.message = kLiveKMessage;
        return result;
    }
    result.circuit = c;
    return result;
}

} // namespace potmax
