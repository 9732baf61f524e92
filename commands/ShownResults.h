#pragma once

#include <optional>

#include "commands/EntryTexts.h"
#include "core/Circuit.h"

namespace potmax {

// The circuits that the main window's result boxes belong to: P to the
// generator and load its command read, Pmax, RLott and XLott to the generator
// and grid of theirs. The entries as they stand describe another circuit
// when the command that filled a box would read other values from them, or
// would refuse them.
//
//   ShownResults shown;
//   shown.LoadPowerShown(*LoadPowerFront(s, texts, sink));
//   texts.RL = "60";
//   shown.FromOtherCircuit(texts)   // true
//   texts.RL = "50.0";
//   shown.FromOtherCircuit(texts)   // false: the same load
class ShownResults {
public:
    // The boxes emptied.
    void Clear();
    // P, from the circuit Command1 read.
    void LoadPowerShown(const Circuit& circuit);
    // Pmax, RLott and XLott, from the circuit Command2 read.
    void OptimumShown(const Circuit& circuit);

    bool FromOtherCircuit(const EntryTexts& texts) const;

private:
    std::optional<Circuit> loadPower_;
    std::optional<Circuit> optimum_;
};

} // namespace potmax
