/*
 * Carries a failed extended-precision step out as a fault value in place of a number.
 */
#include "forecast/extended_steps.h"

#include "forecast/rounding.h"

namespace skorvik {

Checked<double> DivideAndStore(Extended numerator, Extended divisor) {
    const Checked<Extended> quotient = Divide(numerator, divisor);
    if (!quotient.ok()) return quotient.fault();
    return StoreDouble(quotient.value());
}

Checked<std::int64_t> CheckedRound(Extended value) {
    const std::optional<std::int64_t> rounded = RoundToNearest(value);
    if (!rounded) return Fault::InvalidOperation;
    return *rounded;
}

std::uint64_t Magnitude(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    // Negating as unsigned avoids signed overflow: for -2^63, ~bits is 2^63 - 1, and adding 1
    // gives 2^63.
    return value < 0 ? ~bits + 1 : bits;
}

}  // namespace skorvik
