#include "forecast/extended_steps.h"

#include <cmath>

#include "forecast/rounding.h"

namespace skorvik {

Checked<double> StoreDouble(long double result) {
    if (std::isnan(result)) return Fault::InvalidOperation;
    const double stored = static_cast<double>(result);
    if (!std::isfinite(stored)) return Fault::Overflow;
    return stored;
}

Checked<double> DivideAndStore(long double numerator, long double divisor) {
    if (std::isnan(numerator) || std::isnan(divisor)) return Fault::InvalidOperation;
    if (divisor == 0.0L) {
        return numerator == 0.0L ? Fault::InvalidOperation : Fault::DivisionByZero;
    }
    return StoreDouble(numerator / divisor);
}

Checked<std::int64_t> CheckedRound(long double value) {
    const std::optional<std::int64_t> rounded = RoundToNearest(value);
    if (!rounded) return Fault::InvalidOperation;
    return *rounded;
}

std::uint64_t Magnitude(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    return value < 0 ? ~bits + 1 : bits;
}

}  // namespace skorvik
