#pragma once
// Rounding a real to the nearest 64-bit signed whole number.
//
// A value exactly halfway between two whole numbers goes to the even one.
// A value whose nearest whole number lies outside -2^63 ... 2^63 - 1 is the
// model's invalid operation. The value is taken at
// the precision the caller computed it in: 64 bits of significand.
//
//   2.5 -> 2     3.5 -> 4     -2.5 -> -2    0.5 -> 0    1.5 -> 2
//   1.4999 -> 1  -0.7 -> -1   -2^63 -> -9223372036854775808
//   22.5 + 853 x 2^-59 -> 23  (a tie in double, not in extended)
//   2^63, 1e19, -2^63 - 1 -> Fault::InvalidOperation
#include <cstdint>

#include "forecast/checked.h"
#include "forecast/extended.h"

namespace skorvik {

Checked<std::int64_t> RoundToNearest(Extended value) noexcept;

}  // namespace skorvik
