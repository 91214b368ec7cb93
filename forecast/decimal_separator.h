#pragma once
// The decimal separator both real-number writing rules put before decimals:
// the locale's decimal point when it is exactly one well-formed UTF-8
// character, else the point.
//
//   "." -> "."   "," -> ","   "\xD9\xAB" (Arabic decimal separator) -> "\xD9\xAB"
//   "" -> "."    ",," -> "."  a malformed UTF-8 sequence -> "."
#include <string>
#include <string_view>

namespace skorvik {

std::string DecimalSeparatorFrom(std::string_view localeDecimalPoint);

}  // namespace skorvik
