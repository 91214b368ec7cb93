#include "fuzz_real_input.h"

#include <array>
#include <cstring>

namespace skorvik::fuzz {

RealInput ReadRealInput(const std::uint8_t* data, std::size_t size) {
    static constexpr std::array<std::string_view, 3> separators = {".", ",", "\u066B"};
    RealInput input;
    if (size == 0) {
        input.separator = separators[0];
        return input;
    }
    input.separator = separators[data[0] % separators.size()];
    std::array<unsigned char, sizeof(double)> bits{};
    std::memcpy(bits.data(), data + 1, std::min(size - 1, bits.size()));
    std::memcpy(&input.value, bits.data(), sizeof input.value);
    return input;
}

}  // namespace skorvik::fuzz
