#pragma once

// Every slot of the shared record read as bits, so that a test tells exactly
// which slots one step of the program wrote: fill the record with values no
// step writes, set what the step reads, take the slots, run the step, and
// compare the names of the slots that changed with the ones it may write.

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "core/CircuitState.h"
#include "core/PowerGrid.h"

namespace potmax::testing {

using RecordSlots = std::map<std::string, std::string>; // slot name -> its value as text

inline std::string BitsText(double v) { return std::to_string(std::bit_cast<std::uint64_t>(v)); }

// A grid by its size, its recorded maximum and its two corner cells.
inline std::string GridText(const GridDescription& g) {
    if (!g.Exists())
        return "none";
    const std::size_t last = g.Side() - 1;
    const auto m = *g.RecordedMaximum();
    return std::to_string(g.Side()) + " " + BitsText(m.value) + " " + std::to_string(m.i) + " " +
           std::to_string(m.j) + " " + BitsText(g.At(0, 0)) + " " + BitsText(g.At(last, last));
}

inline RecordSlots SlotsOf(const CircuitState& s) {
    RecordSlots r;
    const auto complex = [&r](const char* name, const ComplexValue& c) {
        r[name] = BitsText(c.real) + " " + BitsText(c.imag);
    };
    complex("OperandA", s.OperandA);
    complex("OperandB", s.OperandB);
    complex("ComplexResult", s.ComplexResult);
    complex("IL", s.IL);
    complex("VL", s.VL);
    for (const auto& [name, value] :
         {std::pair{"E", s.E}, std::pair{"Re", s.Re}, std::pair{"Xe", s.Xe}, std::pair{"RL", s.RL},
          std::pair{"XL", s.XL}, std::pair{"P", s.P}, std::pair{"RLott", s.RLott},
          std::pair{"XLott", s.XLott}, std::pair{"Pmax", s.Pmax}, std::pair{"PL", s.PL},
          std::pair{"RLPoint", s.RLPoint}, std::pair{"XLPoint", s.XLPoint}, std::pair{"k", s.k}})
        r[name] = BitsText(value);
    for (const auto& [name, value] :
         {std::pair{"i", s.i}, std::pair{"j", s.j}, std::pair{"iMax", s.iMax},
          std::pair{"jMax", s.jMax}, std::pair{"N", s.N}, std::pair{"EntryError", s.EntryError}})
        r[name] = std::to_string(value);
    r["ForgotMessage"] = s.ForgotMessage;
    r["InputErrorMessage"] = s.InputErrorMessage;
    r["EntryText"] = s.EntryText;
    r["PowerGrid"] = GridText(s.PowerGrid);
    return r;
}

// The names of the slots whose values differ.
inline std::set<std::string> ChangedSlots(const RecordSlots& before, const RecordSlots& after) {
    std::set<std::string> changed;
    for (const auto& [name, value] : before)
        if (after.at(name) != value)
            changed.insert(name);
    return changed;
}

// The names in order, for a message.
inline std::string Joined(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// Values that no step of the program writes, a different one in each slot,
// and a grid of a generator and a size of their own.
inline void FillWithSentinels(CircuitState& s) {
    s.E = 7;
    s.Re = 3;
    s.Xe = 2;
    s.N = 4;
    s.k = 2;
    if (ComputePowerGrid(s) != ComputeStatus::Ok)
        std::abort();
    double next = -1000.5;
    for (double* slot : {&s.OperandA.real,
                         &s.OperandA.imag,
                         &s.OperandB.real,
                         &s.OperandB.imag,
                         &s.ComplexResult.real,
                         &s.ComplexResult.imag,
                         &s.E,
                         &s.Re,
                         &s.Xe,
                         &s.RL,
                         &s.XL,
                         &s.IL.real,
                         &s.IL.imag,
                         &s.VL.real,
                         &s.VL.imag,
                         &s.P,
                         &s.RLott,
                         &s.XLott,
                         &s.Pmax,
                         &s.PL,
                         &s.RLPoint,
                         &s.XLPoint,
                         &s.k}) {
        *slot = next;
        next -= 1.0;
    }
    Integer count = 4321;
    for (Integer* slot : {&s.i, &s.j, &s.iMax, &s.jMax, &s.N, &s.EntryError})
        *slot = count++;
    s.ForgotMessage = "not a message: forgot";
    s.InputErrorMessage = "not a message: input error";
    s.EntryText = "not an entry";
}

} // namespace potmax::testing
