#include "forecast/rounding.h"

#include <limits>

namespace skorvik {

Checked<std::int64_t> RoundToNearest(Extended value) noexcept {
    const std::int32_t exponent = value.exponent();
    if (value.isZero() || exponent < -1) return 0;  // below one half
    if (exponent >= 63) {
        // Only -2^63 itself is in range.
        if (value.negative() && exponent == 63 && value.significand() == std::uint64_t{1} << 63) {
            return std::numeric_limits<std::int64_t>::min();
        }
        return Fault::InvalidOperation;
    }
    // The whole part and the fraction's bits: 1 to 64 places below the point.
    const int fractionBits = 63 - exponent;
    const std::uint64_t m = value.significand();
    std::uint64_t whole = fractionBits == 64 ? 0 : m >> fractionBits;
    const std::uint64_t fraction = fractionBits == 64 ? m : m << (64 - fractionBits);
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    if (fraction > kHalf || (fraction == kHalf && (whole & 1) != 0)) ++whole;
    // whole is at most 2^63 here.
    if (whole == kHalf) {
        if (value.negative()) return std::numeric_limits<std::int64_t>::min();
        return Fault::InvalidOperation;
    }
    const auto magnitude = static_cast<std::int64_t>(whole);
    return value.negative() ? -magnitude : magnitude;
}

}  // namespace skorvik
