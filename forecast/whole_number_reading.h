#pragma once
// Reading a whole number typed into an edit field.
//
// The text is read byte by byte as UTF-8. Leading ASCII spaces (byte 32) are
// skipped; nothing else counts as a blank. Then the text must have one of two
// shapes and end right after its last digit:
//   decimal:      optional "+" or "-", one or more digits 0-9;
//                 the value must lie in -2147483648 ... 2147483647;
//   hexadecimal:  a prefix "$", "x", "X", "0x" or "0X" (no sign anywhere),
//                 one or more hex digits; at most eight significant digits
//                 (leading zeros do not count), taken as 32-bit two's complement.
// Any byte >= 0x80 (no-break space, full-width digits, Cyrillic lookalikes)
// makes the text invalid.
//
//   "42", "+42", "0042", "   42"  -> 42
//   "-0", "+0"                    -> 0
//   "-2147483648"                 -> -2147483648
//   "$1F", "0x1F", "0X1f", "x1F"  -> 31
//   "$FFFFFFFF"                   -> -1
//   "$000000001"                  -> 1
//   "2147483648", "$123456789"    -> nullopt (out of range)
//   "", "   ", "+", "$", "0x"     -> nullopt (no digits)
//   "42 ", "1.5", "1,5", "1e3", "+-5", "-$1F", "+0x1F", "\t5" -> nullopt
#include <cstdint>
#include <optional>
#include <string_view>

namespace skorvik {

std::optional<std::int32_t> ReadWholeNumber(std::string_view text) noexcept;

}  // namespace skorvik
