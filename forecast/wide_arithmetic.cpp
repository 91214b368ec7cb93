/*
 * Multiplies two 64-bit numbers into a 128-bit product and divides such a number by a 64-bit one.
 * The portable functions work on 32-bit halves, and MultiplyWide and DivideWide either use the
 * compiler's 128-bit type or forward to them. Both divisions need divisor > numerator.hi, which
 * also rules out a zero divisor.
 */
#include "forecast/wide_arithmetic.h"

#include <bit>
#include <cassert>

namespace skorvik {

Wide PortableMultiplyWide(std::uint64_t a, std::uint64_t b) noexcept {
    const std::uint64_t aLo = a & 0xFFFFFFFFu;
    const std::uint64_t aHi = a >> 32;
    const std::uint64_t bLo = b & 0xFFFFFFFFu;
    const std::uint64_t bHi = b >> 32;
    const std::uint64_t lowLow = aLo * bLo;
    const std::uint64_t highLow = aHi * bLo;
    const std::uint64_t lowHigh = aLo * bHi;
    const std::uint64_t highHigh = aHi * bHi;
    // The middle column cannot overflow: each term is below 2^64 - 2^33 + 1
    // and the carry-in below 2^32.
    const std::uint64_t middle = (lowLow >> 32) + (highLow & 0xFFFFFFFFu) + lowHigh;
    // The upper half of highLow joins here and not in middle, which keeps that sum within 64 bits.
    // For 2^63 x 6, highLow is 3 x 2^32, so hi is 3 and lo is 0.
    return Wide{highHigh + (highLow >> 32) + (middle >> 32),
                (middle << 32) | (lowLow & 0xFFFFFFFFu)};
}

// Schoolbook division in base 2^32 with a normalised divisor (two quotient
// digits, each estimated from the top digits and corrected at most twice).
WideQuotient PortableDivideWide(Wide numerator, std::uint64_t divisor) noexcept {
    assert(divisor > numerator.hi);
    constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
    const int shift = std::countl_zero(divisor);
    // With its top bit set, the divisor's upper half gives a close estimate of each quotient
    // digit. Scaling both operands by the same power of two leaves the quotient unchanged.
    divisor <<= shift;
    std::uint64_t high = numerator.hi;
    std::uint64_t low = numerator.lo;
    // Without a shift, low >> 64 would be undefined.
    if (shift != 0) {
        high = (high << shift) | (low >> (64 - shift));
        low <<= shift;
    }
    const std::uint64_t divisorHi = divisor >> 32;
    const std::uint64_t divisorLo = divisor & 0xFFFFFFFFu;

    std::uint64_t digits[2];
    std::uint64_t remainder = high;
    const std::uint64_t lowDigits[2] = {low >> 32, low & 0xFFFFFFFFu};
    for (int i = 0; i < 2; ++i) {
        std::uint64_t estimate = remainder / divisorHi;
        std::uint64_t rest = remainder % divisorHi;
        while (estimate >= kBase || estimate * divisorLo > ((rest << 32) | lowDigits[i])) {
            --estimate;
            rest += divisorHi;
            // Once rest reaches 2^32 the estimate needs no more correction, and rest << 32 would
            // lose bits in the next test.
            if (rest >= kBase) break;
        }
        // remainder:digit - estimate x divisor, which fits 64 bits.
        remainder = ((remainder << 32) | lowDigits[i]) - estimate * divisor;
        digits[i] = estimate;
    }
    // {1, 0} / 3 shifts by 62, gives the digit 0x55555555 twice and leaves 2^62, which shifts back
    // to 1.
    return WideQuotient{(digits[0] << 32) | digits[1], remainder >> shift};
}

#if defined(__SIZEOF_INT128__)

Wide MultiplyWide(std::uint64_t a, std::uint64_t b) noexcept {
    __extension__ using U128 = unsigned __int128;
    const U128 product = static_cast<U128>(a) * b;
    return Wide{static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
}

WideQuotient DivideWide(Wide numerator, std::uint64_t divisor) noexcept {
    assert(divisor > numerator.hi);
    __extension__ using U128 = unsigned __int128;
    const U128 whole = (static_cast<U128>(numerator.hi) << 64) | numerator.lo;
    return WideQuotient{static_cast<std::uint64_t>(whole / divisor),
                        static_cast<std::uint64_t>(whole % divisor)};
}

#else

Wide MultiplyWide(std::uint64_t a, std::uint64_t b) noexcept { return PortableMultiplyWide(a, b); }

WideQuotient DivideWide(Wide numerator, std::uint64_t divisor) noexcept {
    return PortableDivideWide(numerator, divisor);
}

#endif

}  // namespace skorvik
