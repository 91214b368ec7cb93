#include "forecast/extended.h"

#include <bit>
#include <cassert>
#include <cmath>
#include <cstring>

#include "forecast/wide_arithmetic.h"

namespace skorvik {
namespace {

constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

// A magnitude of up to 128 bits below the binary point of its top bit, plus
// whether anything non-zero lies beyond them, rounded to 64 bits.
Extended RoundToExtended(bool negative, std::int32_t exponent, std::uint64_t hi, std::uint64_t lo,
                         bool sticky) {
    const bool roundBit = (lo & kTopBit) != 0;
    const bool beyond = (lo << 1) != 0 || sticky;
    if (roundBit && (beyond || (hi & 1) != 0)) {
        ++hi;
        if (hi == 0) {  // 0xFFFF...F rounded up: the next binade
            hi = kTopBit;
            ++exponent;
        }
    }
    return Extended::FromParts(negative, exponent, hi);
}

}  // namespace

Extended::Extended(double value) noexcept {
    assert(std::isfinite(value));
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    negative_ = (bits >> 63) != 0;
    const auto biased = static_cast<std::int32_t>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0) {
        if (fraction == 0) return;  // a zero keeps its sign
        const int shift = std::countl_zero(fraction);
        significand_ = fraction << shift;
        exponent_ = -1011 - shift;  // fraction x 2^-1074
        return;
    }
    significand_ = (fraction | (std::uint64_t{1} << 52)) << 11;
    exponent_ = biased - 1023;
}

Extended::Extended(std::int64_t value) noexcept {
    if (value == 0) return;
    negative_ = value < 0;
    const std::uint64_t magnitude =
        negative_ ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    const int shift = std::countl_zero(magnitude);
    significand_ = magnitude << shift;
    exponent_ = 63 - shift;
}

Extended Add(Extended a, Extended b) noexcept {
    if (a.isZero() && b.isZero()) {
        return Extended::FromParts(a.negative() && b.negative(), 0, 0);
    }
    if (b.isZero()) return a;
    if (a.isZero()) return b;
    // a becomes the operand of larger magnitude.
    if (a.exponent() < b.exponent() ||
        (a.exponent() == b.exponent() && a.significand() < b.significand())) {
        const Extended larger = b;
        b = a;
        a = larger;
    }

    // b aligned to a's significand, as 128 bits and a sticky bit for the rest.
    const std::int64_t distance = std::int64_t{a.exponent()} - b.exponent();
    std::uint64_t bHi = 0;
    std::uint64_t bLo = 0;
    bool sticky = false;
    const std::uint64_t m = b.significand();
    if (distance == 0) {
        bHi = m;
    } else if (distance < 64) {
        bHi = m >> distance;
        bLo = m << (64 - distance);
    } else if (distance == 64) {
        bLo = m;
    } else if (distance < 128) {
        bLo = m >> (distance - 64);
        sticky = (m << (128 - distance)) != 0;
    } else {
        sticky = true;
    }

    std::int32_t exponent = a.exponent();
    std::uint64_t hi = a.significand();
    std::uint64_t lo = 0;
    if (a.negative() == b.negative()) {
        lo = bLo;
        const std::uint64_t sum = hi + bHi;
        if (sum < hi) {  // carry into a new binade
            sticky = sticky || (lo & 1) != 0;
            lo = (lo >> 1) | (sum << 63);
            hi = (sum >> 1) | kTopBit;
            ++exponent;
        } else {
            hi = sum;
        }
        return RoundToExtended(a.negative(), exponent, hi, lo, sticky);
    }

    // |a| >= |b|. A sticky b is slightly more than its 128 bits: take one more
    // unit off and keep the sticky bit for the part of a unit that is left.
    lo = 0 - bLo;
    hi = hi - bHi - (bLo != 0 ? 1 : 0);
    if (sticky) {
        if (lo == 0) --hi;
        --lo;
    }
    if (hi == 0 && lo == 0 && !sticky) return Extended();  // x - x is +0
    // Cancellation: a sticky b lies two or more places below a, so then at
    // most one place is lost and the sticky bit stays below the round bit.
    if (hi == 0) {
        hi = lo;
        lo = 0;
        exponent -= 64;
    }
    const int shift = std::countl_zero(hi);
    if (shift != 0) {
        hi = (hi << shift) | (lo >> (64 - shift));
        lo <<= shift;
        exponent -= shift;
    }
    return RoundToExtended(a.negative(), exponent, hi, lo, sticky);
}

Extended Subtract(Extended a, Extended b) noexcept { return Add(a, -b); }

Extended Multiply(Extended a, Extended b) noexcept {
    const bool negative = a.negative() != b.negative();
    if (a.isZero() || b.isZero()) return Extended::FromParts(negative, 0, 0);
    Wide product = MultiplyWide(a.significand(), b.significand());
    std::int32_t exponent = a.exponent() + b.exponent();
    if ((product.hi & kTopBit) != 0) {
        ++exponent;
    } else {
        product.hi = (product.hi << 1) | (product.lo >> 63);
        product.lo <<= 1;
    }
    return RoundToExtended(negative, exponent, product.hi, product.lo, false);
}

Checked<Extended> Divide(Extended numerator, Extended divisor) noexcept {
    if (divisor.isZero()) {
        return numerator.isZero() ? Fault::InvalidOperation : Fault::DivisionByZero;
    }
    const bool negative = numerator.negative() != divisor.negative();
    if (numerator.isZero()) return Extended::FromParts(negative, 0, 0);
    const std::uint64_t n = numerator.significand();
    const std::uint64_t d = divisor.significand();
    std::int32_t exponent = numerator.exponent() - divisor.exponent();
    // The quotient of the scaled numerator is in [2^63, 2^64) either way.
    Wide scaled{n, 0};
    if (n >= d) {
        scaled = Wide{n >> 1, n << 63};
    } else {
        --exponent;
    }
    const WideQuotient q = DivideWide(scaled, d);
    std::uint64_t quotient = q.quotient;
    // remainder / d against one half, without forming 2 x remainder.
    const std::uint64_t toNext = d - q.remainder;
    if (q.remainder > toNext || (q.remainder == toNext && (quotient & 1) != 0)) {
        ++quotient;
        if (quotient == 0) {
            quotient = kTopBit;
            ++exponent;
        }
    }
    return Extended::FromParts(negative, exponent, quotient);
}

Checked<double> StoreDouble(Extended value) noexcept {
    std::uint64_t bits = value.negative() ? kTopBit : 0;
    if (!value.isZero()) {
        // Places dropped from the 64-bit significand: 11 for a normal double,
        // more for a denormal, whose last place is 2^-1074.
        const std::int64_t exponent = value.exponent();
        const std::int64_t drop = exponent >= -1022 ? 11 : -1011 - exponent;
        const std::uint64_t m = value.significand();
        std::uint64_t kept = 0;
        bool roundBit = false;
        bool beyond = false;
        if (drop < 64) {
            kept = m >> drop;
            roundBit = ((m >> (drop - 1)) & 1) != 0;
            beyond = (m << (65 - drop)) != 0;
        } else if (drop == 64) {
            roundBit = true;  // bit 63 is set
            beyond = (m << 1) != 0;
        }
        if (roundBit && (beyond || (kept & 1) != 0)) ++kept;
        if (exponent >= -1022) {
            // kept is in [2^52, 2^53]; 2^53 is a carry into the next binade.
            std::int64_t biased = exponent + 1023;
            if (kept >> 53 != 0) {
                kept >>= 1;
                ++biased;
            }
            if (biased >= 2047) return Fault::Overflow;
            bits |= (static_cast<std::uint64_t>(biased) << 52) |
                    (kept & ((std::uint64_t{1} << 52) - 1));
        } else {
            // A denormal's bits are its count of 2^-1074; a carry to 2^52 is
            // the smallest normal double, whose bits are the same number.
            bits |= kept;
        }
    }
    double stored;
    std::memcpy(&stored, &bits, sizeof stored);
    return stored;
}

Checked<double> DivideAndStore(Extended numerator, Extended divisor) noexcept {
    const Checked<Extended> quotient = Divide(numerator, divisor);
    if (!quotient.ok()) return quotient.fault();
    return StoreDouble(quotient.value());
}

}  // namespace skorvik
