#pragma once

#include "core/Circuit.h"
#include "core/CircuitState.h"

// The one place where the circuit's values meet the record's own slots: the
// commands store what they read, and the record's readers take it back out.
namespace potmax {

Generator GeneratorOf(const CircuitState& s);
Load EnteredLoadOf(const CircuitState& s);
GridSpec GridSpecOf(const CircuitState& s);

void StoreGenerator(CircuitState& s, const Generator& g);
void StoreEnteredLoad(CircuitState& s, const Load& load);
void StoreGridSpec(CircuitState& s, const GridSpec& grid);

} // namespace potmax
