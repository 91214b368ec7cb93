/*
 * Maps the first input byte to an opinion and a separator, with zero standing in for empty input.
 */
#include "fuzz_forecast_input.h"

namespace skorvik::fuzz {

ForecastInputHead ReadForecastHead(const std::uint8_t* data, std::size_t size) {
    static constexpr std::array<Opinion, 4> opinions = {Opinion::None, Opinion::HomeStronger,
                                                        Opinion::AwayStronger, Opinion::Level};
    static constexpr std::array<std::string_view, 3> separators = {".", ",", "\u066B"};
    // Head 6 gives opinions[2], AwayStronger, and separators[1], the comma.
    const unsigned head = size > 0 ? data[0] : 0;
    return {opinions[head & 3u], separators[(head >> 2) % separators.size()]};
}

}  // namespace skorvik::fuzz
