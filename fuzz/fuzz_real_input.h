#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace skorvik::fuzz {

// Turns fuzz input into the arguments of a real-number writing rule. The first
// byte picks the decimal separator (head % 3: a point, a comma, or a separator
// of two UTF-8 bytes) and how the next bytes make the double (head / 3 % 3):
//   0: the next eight bytes are the double's bits, zero-padded;
//   1: a whole number of up to 53 bits over a power of two, so that exact
//      ties at the third decimal (0.0625, 2.0625) come up often;
//   2: the double nearest to a whole number of up to 19 digits times a power
//      of ten, so that values just beside a tie at the 15th or 18th digit
//      come up often.
struct RealInput {
    double value = 0;
    std::string_view separator;
};

RealInput ReadRealInput(const std::uint8_t* data, std::size_t size);

}  // namespace skorvik::fuzz
