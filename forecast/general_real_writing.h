#pragma once
// Writing a real with at most 15 significant digits.
//
// The value's first 18 significant digits (the 18th rounded to nearest, tie
// to even) are cut after the 15th digit, a dropped 5 or more rounding away
// from zero; trailing zeros go. Then:
//   zero (either sign)                -> "0"
//   magnitude >= 1e15 or < 0.0001     -> d1[sep d2..dn]E[-]exponent
//   otherwise                         -> plain digits, separator only if
//                                        decimals remain
// `separator` is one UTF-8 character, written where the decimals begin.
// The forecasts never pass an infinity or NaN; should one arrive it is
// written "INF", "-INF" or "NAN" rather than as a number.
//
//   2 -> "2"          1.2 -> "1.2"        1/3 -> "0.333333333333333"
//   2/3 -> "0.666666666666667"            5/3 -> "1.66666666666667"
//   -1.25 -> "-1.25"  -0.0 -> "0"         0.0001 -> "0.0001"
//   0.00001 -> "1E-5" 0.000015 -> "1.5E-5"
//   1e15 - 1 -> "999999999999999"         1e15 -> "1E15"
//   1e14 + 0.5 -> "100000000000001"       (a tie goes away from zero)
//   1234567890123445.0 -> "1.23456789012345E15"
//   with separator ",": 1.5 -> "1,5", 0.000015 -> "1,5E-5"
#include <string>
#include <string_view>

namespace skorvik {

std::string WriteReal(double value, std::string_view separator);

}  // namespace skorvik
