#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "forecast/forecast.h"

namespace skorvik::fuzz {

// Turns fuzz input into the arguments of a forecast: the first byte picks the
// opinion (low two bits) and the decimal separator (next bits); the rest is
// split at line breaks into the field texts, in field order. Missing fields
// are empty, and the last field takes whatever follows, line breaks included.
struct ForecastInputHead {
    Opinion opinion = Opinion::None;
    std::string_view separator;
};

ForecastInputHead ReadForecastHead(const std::uint8_t* data, std::size_t size);

template <std::size_t N>
std::array<std::string, N> ReadFieldTexts(const std::uint8_t* data, std::size_t size) {
    std::array<std::string, N> texts;
    std::string_view rest =
        size > 1 ? std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)
                 : std::string_view{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto end = i + 1 < N ? rest.find('\n') : std::string_view::npos;
        texts[i] = std::string(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    return texts;
}

}  // namespace skorvik::fuzz
