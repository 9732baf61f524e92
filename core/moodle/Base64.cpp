/*
 * Encodes bytes as Base64 text, three bytes to four characters, with a padded group for the one or
 * two bytes that may remain.
 */
#include "core/moodle/Base64.h"

#include <cstdint>

namespace potmax::moodle {

std::string Base64(std::string_view bytes) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t n = 0;
    for (; n + 3 <= bytes.size(); n += 3) {
        // Through unsigned char first: a byte from 0x80 up in a signed char would spread its sign
        // over the higher bits.
        const std::uint32_t v =
            static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[n])) << 16 |
            static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[n + 1])) << 8 |
            static_cast<unsigned char>(bytes[n + 2]);
        for (int shift = 18; shift >= 0; shift -= 6)
            out += kAlphabet[(v >> shift) & 63];
    }
    const std::size_t rest = bytes.size() - n;
    if (rest > 0) {
        // The absent bytes count as zero: "Ma" gives 0x4D6100, indices 19, 22 and 4, so "TWE" and
        // one '='.
        std::uint32_t v = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[n])) << 16;
        if (rest == 2)
            v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[n + 1])) << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

} // namespace potmax::moodle
