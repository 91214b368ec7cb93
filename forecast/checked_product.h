#pragma once
// A 128-bit product taken only where it surely fits: the decimal digits of a
// double are built from its mantissa times powers of two and five, and a
// product that wrapped round would give digits that look right.
//
//   value = 2^62, MultiplyWithin(value, 2^63)   -> true,  value = 2^125
//   value = 2^63, MultiplyWithin(value, 2^63)   -> false, value unchanged
#include <cstdint>

namespace skorvik {

__extension__ typedef unsigned __int128 Uint128;

// The number of bits up to the highest set one; 0 for 0.
int BitWidth(Uint128 value) noexcept;

// value * factor into value when the two widths add up to 127 bits or
// fewer, so that the product fits with a bit to spare for doubling a
// remainder; false, value unchanged, otherwise.
bool MultiplyWithin(Uint128& value, Uint128 factor) noexcept;

}  // namespace skorvik
