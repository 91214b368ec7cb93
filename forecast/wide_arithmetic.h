#pragma once
// The two 128-bit steps the extended operations need: the full product of two
// 64-bit numbers, and a 128-bit number divided by a 64-bit one whose quotient
// fits 64 bits. Compilers with a 128-bit integer type use it; the others get
// the portable versions on 32-bit halves, which are compiled everywhere so the
// tests can hold the two against each other.
//
//   MultiplyWide(2^63, 6)            -> {hi 3, lo 0}
//   DivideWide({hi 1, lo 0}, 3)      -> quotient 0x5555555555555555, remainder 1
#include <cstdint>

namespace skorvik {

struct Wide {
    std::uint64_t hi;
    std::uint64_t lo;
};

struct WideQuotient {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

Wide MultiplyWide(std::uint64_t a, std::uint64_t b) noexcept;

// Requires divisor > numerator.hi, so that the quotient fits 64 bits.
WideQuotient DivideWide(Wide numerator, std::uint64_t divisor) noexcept;

Wide PortableMultiplyWide(std::uint64_t a, std::uint64_t b) noexcept;
WideQuotient PortableDivideWide(Wide numerator, std::uint64_t divisor) noexcept;

}  // namespace skorvik
