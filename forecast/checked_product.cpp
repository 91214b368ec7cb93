/*
 * Measures operand widths first, so a 128-bit product is computed only when it cannot wrap.
 */
#include "forecast/checked_product.h"

#include <bit>

namespace skorvik {

int BitWidth(Uint128 value) noexcept {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    if (high != 0) return 128 - std::countl_zero(high);
    return 64 - std::countl_zero(static_cast<std::uint64_t>(value));
}

bool MultiplyWithin(Uint128& value, Uint128 factor) noexcept {
    // Widths bound the product from above, so some fitting ones are refused too: 2^63 * 2^63 is
    // only 2^126.
    if (BitWidth(value) + BitWidth(factor) > 127) return false;
    value *= factor;
    return true;
}

}  // namespace skorvik
