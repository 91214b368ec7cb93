#pragma once
// Writing a real by the pattern "0.##0": at least one integer digit and
// always exactly three decimals.
//
// The value's first 18 significant digits (the 18th rounded to nearest, tie
// to even) are cut after the third decimal, a dropped 5 or more rounding away
// from zero. A value that the cut turns into zero has no sign. A magnitude of
// 1e18 or more is written by WriteReal instead. No group separators.
// `separator` is one UTF-8 character. An infinity or NaN is written as
// WriteReal writes it.
//
//   1.5 -> "1.500"      2.842857142857143 -> "2.843"   0.0625 -> "0.063"
//   -0.0625 -> "-0.063" -0.2 -> "-0.200"    0.0005 -> "0.001"
//   -0.0004 -> "0.000"  -0.0 -> "0.000"     999.9996 -> "1000.000"
//   123456789.5 -> "123456789.500"          1e18 -> "1E18"
//   with separator ",": 1.5 -> "1,500"
#include <string>
#include <string_view>

namespace skorvik {

std::string WritePatterned(double value, std::string_view separator);

}  // namespace skorvik
