#pragma once
// Writing a whole number: the decimal digits of the magnitude without leading
// zeros ("0" for zero), "-" in front of a negative number. No plus sign, no
// blanks, no group or decimal separators.
//
//   0 -> "0"   -5 -> "-5"   2147483647 -> "2147483647"
//   -2147483648 -> "-2147483648"
//   INT64_MIN -> "-9223372036854775808"
//
// WriteWholeMagnitude writes an unsigned magnitude the same way; the shown
// scores use it because the magnitude of -2^63 does not fit a signed 64-bit
// number:  9223372036854775808u -> "9223372036854775808".
//
// Magnitude gives that magnitude: 7 -> 7, -7 -> 7, INT64_MIN -> 2^63.
#include <cstdint>
#include <string>

namespace skorvik {

std::string WriteWholeNumber(std::int64_t value);
std::string WriteWholeMagnitude(std::uint64_t magnitude);
std::uint64_t Magnitude(std::int64_t value);

}  // namespace skorvik
