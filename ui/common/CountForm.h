#pragma once

#include <climits>
#include <concepts>
#include <utility>

namespace potmax {

// The n of tr() that picks the form of a counted text ("1 riga", "2 righe")
// for a count of any width: tr takes an int, and a count past its range has
// the form of every other large count in Italian and English alike.
//
//   tr("Scritte %1 righe su %2", nullptr, CountForm(rows)).arg(rows)
template <std::integral Count>
int CountForm(Count count) {
    if (std::cmp_greater(count, INT_MAX))
        return INT_MAX;
    if (std::cmp_less(count, 0))
        return 0;
    return static_cast<int>(count);
}

} // namespace potmax
