/*
 * Reads the Thevenin window's texts into a network and writes an equivalent back as generator
 * texts. ReadNetwork goes through the entries in a fixed order, and each helper returns false at
 * the first failure, having noted the message and the entry's symbol in the shared reading. That
 * stops the whole chain, so a later entry cannot replace the first message.
 */
#include "commands/TheveninFront.h"

#include "core/TranslatableText.h"
#include "core/csv/ShortestNumber.h"
#include "input/AnswerReading.h"

namespace potmax {

namespace {

using thevenin::Network;

constexpr std::string_view kEmpty = POTMAX_TR_NOOP("potmax::Thevenin", "%1: manca il valore.");
constexpr std::string_view kNotANumber =
    POTMAX_TR_NOOP("potmax::Thevenin",
                   "%1: scrivi un numero, con la virgola o il punto (per esempio 4,7 o 4.7e-3).");
constexpr std::string_view kOutOfRange =
    POTMAX_TR_NOOP("potmax::Thevenin", "%1: il numero è troppo grande per essere calcolato.");

// Reads one entry into value; otherwise notes why in reading.
bool Read(std::string_view text, const std::string& symbol, double& value,
          NetworkReading& reading) {
    const AnswerReading r = ReadAnswer(text);
    switch (r.status) {
        case AnswerReading::Status::Number:
            value = r.value;
            return true;
        case AnswerReading::Status::Empty:
            reading.message = kEmpty;
            break;
        case AnswerReading::Status::NotANumber:
            reading.message = kNotANumber;
            break;
        case AnswerReading::Status::OutOfRange:
            reading.message = kOutOfRange;
            break;
    }
    // The message keeps its %1, and the symbol travels separately beside it.
    reading.entry = symbol;
    return false;
}

bool ReadComponent(const ComponentTexts& t, int index, thevenin::Component& c,
                   NetworkReading& reading) {
    // The index counts from zero and the symbols from one, so index 1 gives "R2", "X2", "L2" and
    // "C2".
    const std::string n = std::to_string(index + 1);
    // Cleared first, so that parts not read below keep their default values.
    c = {};
    c.rlc = t.rlc;
    if (!Read(t.R, "R" + n, c.R, reading))
        return false;
    if (!t.rlc)
        return Read(t.X, "X" + n, c.X, reading);
    double millihenry = 0.0;
    if (!Read(t.L, "L" + n, millihenry, reading))
        return false;
    // Entered in mH and stored in henry: 4.7 becomes 0.0047.
    c.L = millihenry / 1000.0;
    // An empty C is a branch without a capacitor.
    if (ReadAnswer(t.C).status == AnswerReading::Status::Empty)
        return true;
    double microfarad = 0.0;
    if (!Read(t.C, "C" + n, microfarad, reading))
        return false;
    // Entered in µF and stored in farad: 10 becomes 0.00001.
    c.C = microfarad / 1e6;
    return true;
}

std::string Text(double value) {
    char buffer[csv::kMaxNumberChars];
    return std::string(buffer, csv::AppendShortest(buffer, value == 0 ? 0.0 : value, '.'));
}

} // namespace

std::string FirstSourceName(Network network) {
    return network == Network::TwoSources ? "E1" : "E0";
}

NetworkReading ReadNetwork(const NetworkTexts& t) {
    NetworkReading reading;
    thevenin::NetworkInput in;
    in.network = t.network;
    bool anyRlc = false;
    // Only the impedances this network uses are looked at, so an rlc flag left on an unused one
    // does not call for a frequency.
    for (int n = 0; n < thevenin::ImpedanceCount(t.network); ++n)
        anyRlc = anyRlc || t.Z[n].rlc;
    // The frequency only where a component is given by R, L and C.
    if (anyRlc && !Read(t.f, "f", in.f, reading))
        return reading;
    if (!Read(t.E1, FirstSourceName(t.network), in.E1, reading))
        return reading;
    // The short-circuit keeps E2 and its angle unread for the other networks, where their texts
    // may hold anything.
    if (t.network == Network::TwoSources &&
        (!Read(t.E2, "E2", in.E2, reading) || !Read(t.E2Degrees, "φ2", in.E2Degrees, reading)))
        return reading;
    for (int n = 0; n < thevenin::ImpedanceCount(t.network); ++n)
        if (!ReadComponent(t.Z[n], n, in.Z[n], reading))
            return reading;
    // Set only once every needed entry has been read, so a reading never holds both an input and a
    // message.
    reading.input = in;
    return reading;
}

GeneratorTexts GeneratorEntryTexts(const thevenin::Equivalent& e) {
    const Generator g = thevenin::GeneratorOf(e);
    return {Text(g.E), Text(g.Re), Text(g.Xe)};
}

} // namespace potmax
