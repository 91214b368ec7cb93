/*
 * Builds a separator and a double from up to ten input bytes, in one of three ways chosen by the
 * first byte.
 */
#include "fuzz_real_input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace skorvik::fuzz {

RealInput ReadRealInput(const std::uint8_t* data, std::size_t size) {
    static constexpr std::array<std::string_view, 3> separators = {".", ",", "\u066B"};
    const unsigned head = size > 0 ? data[0] : 0;
    // Eight bytes for the number and one for the scale; bytes that the input lacks stay zero.
    std::array<unsigned char, 9> rest{};
    if (size > 1) std::memcpy(rest.data(), data + 1, std::min(size - 1, rest.size()));

    RealInput input;
    input.separator = separators[head % separators.size()];
    std::int64_t whole = 0;
    std::memcpy(&whole, rest.data(), sizeof whole);
    const auto scale = static_cast<signed char>(rest[8]);
    switch (head / 3 % 3) {
        // The shift leaves 53 bits, which a double holds exactly. A whole number of 1 with scale 4
        // gives 0.0625.
        case 1: input.value = std::ldexp(static_cast<double>(whole >> 11), -(scale & 63)); break;
        case 2: {
            // The remainder keeps the power of ten within -39 to 39.
            const std::string decimal = std::to_string(whole) + "e" + std::to_string(scale % 40);
            input.value = std::strtod(decimal.c_str(), nullptr);
            break;
        }
        default: std::memcpy(&input.value, rest.data(), sizeof input.value);
    }
    return input;
}

}  // namespace skorvik::fuzz
