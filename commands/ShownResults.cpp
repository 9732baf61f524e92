/*
 * Remembers the circuits behind the shown results and tells whether the current entries still
 * describe them. It reruns the command fronts on scratch records with a silent sink, so neither
 * the shared record nor the user notices.
 */
#include "commands/ShownResults.h"

#include <string_view>

#include "commands/CommandFront.h"
#include "core/CircuitState.h"

namespace potmax {

namespace {

// The commands' own reading, in a record of its own and without messages.
const MessageSink kSilent = [](std::string_view) {};

} // namespace

void ShownResults::Clear() {
    loadPower_.reset();
    optimum_.reset();
}

void ShownResults::LoadPowerShown(const Circuit& circuit) { loadPower_ = circuit; }

void ShownResults::OptimumShown(const Circuit& circuit) { optimum_ = circuit; }

bool ShownResults::FromOtherCircuit(const EntryTexts& texts) const {
    if (loadPower_) {
        CircuitState scratch;
        const std::optional<Circuit> now = LoadPowerFront(scratch, texts, kSilent);
        // N and k are left out of the comparison, so changing them does not make P outdated.
        if (!now || now->generator != loadPower_->generator || now->load != loadPower_->load)
            return true;
    }
    if (optimum_) {
        CircuitState scratch;
        const std::optional<Circuit> now =
            GridFrontPart(scratch, texts, kCommand2KMessage, kSilent);
        // Likewise, RL and XL do not count for the optimum.
        if (!now || now->generator != optimum_->generator || now->grid != optimum_->grid)
            return true;
    }
    return false;
}

} // namespace potmax
