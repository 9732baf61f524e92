#include <array>

#include "core/optimum/Constraint.h"

namespace potmax::optimum {

// Each case's own file defines it.
extern const ConstraintCase kFreeCase;
extern const ConstraintCase kFixedReactanceCase;
extern const ConstraintCase kResistiveCase;
extern const ConstraintCase kFixedAngleCase;

namespace {

// In the order of every choice; a case's index here is its enum's value.
const std::array<const ConstraintCase*, 4> kTable = {&kFreeCase, &kFixedReactanceCase,
                                                     &kResistiveCase, &kFixedAngleCase};

} // namespace

std::span<const ConstraintCase* const> Cases() { return kTable; }

const ConstraintCase& CaseOf(Constraint constraint) {
    return *kTable[static_cast<std::size_t>(constraint)];
}

std::optional<Constraint> StoredConstraint(int value) {
    for (const ConstraintCase* c : kTable)
        if (c->stored == value)
            return c->constraint;
    return std::nullopt;
}

} // namespace potmax::optimum
