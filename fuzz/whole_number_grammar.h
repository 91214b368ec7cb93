#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace skorvik::fuzz {

// A second reading of the whole-number grammar, written independently of the
// program's reader so that the two can be held against each other: regular
// expressions for the two shapes, then a range check on the digits.
//
//   "  42" -> 42      "+007" -> 7       "-2147483648" -> -2147483648
//   "$1f"  -> 31      "X10"  -> 16      "$FFFFFFFF"   -> -1
//   "$000000001" -> 1 (leading zeros are not significant)
//   "2147483648", "$123456789", "-$1F", "\t5", "5 ", "1e3", "" -> nothing
std::optional<std::int32_t> RecognizeWholeNumber(std::string_view text);

}  // namespace skorvik::fuzz
