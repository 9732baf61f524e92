#pragma once

#include <string_view>

namespace potmax {

// The seven entries of the main window, by the quantity they hold.
enum class Entry { E, Re, Xe, RL, XL, N, k };

struct EntryMessages {
    std::string_view forgot;     // shown when the entry is empty
    std::string_view inputError; // shown when it holds a disallowed character
};

EntryMessages MessagesFor(Entry entry);

} // namespace potmax
