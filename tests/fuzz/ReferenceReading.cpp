/*
 * Reads numbers a second way, as a yardstick for the program's own reading. NumberForm drops
 * blanks and runs the rest through the state machine of Next and Accepting to cut out the longest
 * number at the front; FormValue turns that form into a double and RoundedInteger turns the double
 * into a 16-bit integer. Refused stands apart and looks only at which characters occur, so "--5"
 * passes it although its number form is empty. A broken assumption about the C library aborts the
 * process instead of returning a doubtful value.
 */
#include "ReferenceReading.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <stdlib.h>

namespace potmax::reference {

namespace {

// LeadingPoint and Point differ in what came before: "5." is already a number, "." is not until a
// digit follows. Dead has no way out.
enum class State {
    Start,
    Sign,
    Whole,
    LeadingPoint,
    Point,
    Fraction,
    Mark,
    MarkSign,
    Exponent,
    Dead
};

bool Digit(char c) { return c >= '0' && c <= '9'; }
bool SignChar(char c) { return c == '+' || c == '-'; }
bool MarkChar(char c) { return c == 'e' || c == 'E'; }

State Next(State state, char c) {
    switch (state) {
        case State::Start:
            return SignChar(c) ? State::Sign
                   : Digit(c)  ? State::Whole
                   : c == '.'  ? State::LeadingPoint
                               : State::Dead;
        case State::Sign:
            return Digit(c) ? State::Whole : c == '.' ? State::LeadingPoint : State::Dead;
        case State::Whole:
            return Digit(c)      ? State::Whole
                   : c == '.'    ? State::Point
                   : MarkChar(c) ? State::Mark
                                 : State::Dead;
        case State::LeadingPoint:
            return Digit(c) ? State::Fraction : State::Dead;
        case State::Point:
        case State::Fraction:
            return Digit(c) ? State::Fraction : MarkChar(c) ? State::Mark : State::Dead;
        case State::Mark:
            return SignChar(c) ? State::MarkSign : Digit(c) ? State::Exponent : State::Dead;
        case State::MarkSign:
        case State::Exponent:
            return Digit(c) ? State::Exponent : State::Dead;
        case State::Dead:
            break;
    }
    return State::Dead;
}

bool Accepting(State state) {
    return state == State::Whole || state == State::Point || state == State::Fraction ||
           state == State::Exponent;
}

// Made on first use and kept for the life of the process, so strtod_l sees a decimal point
// whatever setlocale has chosen.
locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    if (c == locale_t{}) {
        std::fputs("no C locale object\n", stderr);
        std::abort();
    }
    return c;
}

} // namespace

std::string NumberForm(std::string_view text) {
    std::string kept;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            kept.push_back(c);
    State state = State::Start;
    // Length of the longest prefix that was a number. The machine may run on past it: "1e+" ends
    // in MarkSign, but the last accepted length is 1, leaving "1".
    std::size_t accepted = 0;
    for (std::size_t p = 0; p < kept.size() && state != State::Dead; ++p) {
        state = Next(state, kept[p]);
        if (Accepting(state))
            accepted = p + 1;
    }
    kept.resize(accepted);
    return kept;
}

double FormValue(const std::string& form) {
    if (form.empty())
        return 0.0;
    char* end = nullptr;
    const double value = strtod_l(form.c_str(), &end, CLocale());
    // strtod must use up the whole form; stopping early would mean the state machine and the
    // library disagree on the grammar.
    if (end != form.c_str() + form.size()) {
        std::fprintf(stderr, "strtod stopped early in \"%s\"\n", form.c_str());
        std::abort();
    }
    return value;
}

std::optional<int> RoundedInteger(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    // nearbyint follows the current rounding mode, so half to even holds only under FE_TONEAREST.
    if (std::fegetround() != FE_TONEAREST)
        std::abort();
    const double r = std::nearbyint(value);
    // The range is tested after rounding: -32768.5 goes to -32768 and fits, 32767.5 goes to 32768
    // and does not.
    if (r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return static_cast<int>(r);
}

bool Refused(std::string_view text) {
    static constexpr std::string_view kAllowed = "0123456789eE.-+";
    if (text.empty())
        return true;
    for (char c : text)
        if (kAllowed.find(c) == std::string_view::npos)
            return true;
    return false;
}

} // namespace potmax::reference
