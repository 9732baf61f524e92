#pragma once

#include <vector>

#include "core/exercises/Exercise.h"

// The steps a solution adds where its exercise names components: each given
// component's reactance first, the component asked last. In the optimum's
// text context, as every step of a solution.
namespace potmax::exercises {

std::vector<optimum::Phrase> PartSteps(const Exercise& x);

// The step from the optimum's XL to the component answer a.
optimum::Phrase AskedPartStep(const Exercise& x, const ExpectedAnswer& a);

} // namespace potmax::exercises
