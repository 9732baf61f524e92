/*
 * Copies generator, load and grid inputs between the record's flat fields and small value structs;
 * each store touches only its own fields, leaving earlier computed results as they were.
 */
#include "core/CircuitRecord.h"

namespace potmax {

Generator GeneratorOf(const CircuitState& s) { return {s.E, s.Re, s.Xe}; }

Load EnteredLoadOf(const CircuitState& s) { return {s.RL, s.XL}; }

GridSpec GridSpecOf(const CircuitState& s) { return {s.N, s.k}; }

void StoreGenerator(CircuitState& s, const Generator& g) {
    s.E = g.E;
    s.Re = g.Re;
    s.Xe = g.Xe;
}

void StoreEnteredLoad(CircuitState& s, const Load& load) {
    s.RL = load.RL;
    s.XL = load.XL;
}

void StoreGridSpec(CircuitState& s, const GridSpec& grid) {
    s.N = grid.N;
    s.k = grid.k;
}

} // namespace potmax
