/*
 * Accepts a locale's decimal point only when one UTF-8 sequence, measured from its lead byte,
 * spans the whole text; otherwise the point stands in.
 */
#include "forecast/decimal_separator.h"

namespace skorvik {
namespace {

// Length of the well-formed UTF-8 sequence that starts `text`, 0 when it is
// malformed (stray continuation byte, overlong form, surrogate, past U+10FFFF,
// cut short).
std::size_t Utf8SequenceLength(std::string_view text) {
    if (text.empty()) return 0;
    // Plain char may be signed, which would make 0xD9 negative in the range tests.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 80 to E0 9F would encode values below U+0800, which fit two bytes.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

}  // namespace

std::string DecimalSeparatorFrom(std::string_view localeDecimalPoint) {
    const std::size_t length = Utf8SequenceLength(localeDecimalPoint);
    // Empty text gives 0, equal to its size, so it needs its own test; ",," gives 1 against 2.
    if (length == 0 || length != localeDecimalPoint.size()) return ".";
    return std::string(localeDecimalPoint);
}

}  // namespace skorvik
