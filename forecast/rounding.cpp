#include "forecast/rounding.h"

#include <cmath>

namespace skorvik {

std::optional<std::int64_t> RoundToNearest(long double value) noexcept {
    if (!std::isfinite(value)) return std::nullopt;
    // floor and the fraction it leaves are exact in any binary format, so the
    // tie test below sees the value itself, whatever the rounding mode.
    const long double below = std::floor(value);
    const long double fraction = value - below;
    long double nearest = below;
    if (fraction > 0.5L) {
        nearest = below + 1.0L;
    } else if (fraction == 0.5L) {
        nearest = std::fmod(below, 2.0L) == 0.0L ? below : below + 1.0L;
    }
    constexpr long double kTwoTo63 = 9223372036854775808.0L;
    if (nearest < -kTwoTo63 || nearest >= kTwoTo63) return std::nullopt;
    return static_cast<std::int64_t>(nearest);
}

}  // namespace skorvik
