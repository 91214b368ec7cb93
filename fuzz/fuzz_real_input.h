#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace skorvik::fuzz {

// Turns fuzz input into the arguments of a real-number writing rule: the first
// byte picks the decimal separator (a point, a comma, or a separator of two
// UTF-8 bytes), the next eight bytes are the double's bits, zero-padded.
struct RealInput {
    double value = 0;
    std::string_view separator;
};

RealInput ReadRealInput(const std::uint8_t* data, std::size_t size);

}  // namespace skorvik::fuzz
