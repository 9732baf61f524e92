/*
 * Lets std::to_chars pick the shortest text that reads back exactly, then swaps its one possible
 * point, so 0.25 becomes "0,25" with a comma.
 */
#include "core/csv/ShortestNumber.h"

#include <charconv>

namespace potmax::csv {

char* AppendShortest(char* out, double v, char decimalPoint) noexcept {
    char* end = std::to_chars(out, out + kMaxNumberChars, v).ptr;
    if (decimalPoint != '.') {
        for (char* p = out; p < end; ++p) {
            if (*p == '.') {
                *p = decimalPoint;
                break;
            }
        }
    }
    return end;
}

} // namespace potmax::csv
