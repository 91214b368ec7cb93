#pragma once

#include <string>
#include <string_view>

namespace skorvik::fuzz {

// Checks the text that a real-number writing rule gave for a finite double.
// Each returns an empty string when the text is right, else what is wrong.
// Three things are checked, each on its own:
//  1. layout: the shape of the text (sign, digits, separator, exponent) and
//     the choice between plain and exponent layout;
//  2. closeness: read back as an exact decimal, the text lies within half a
//     unit of its last written digit of the double, plus half a unit of the
//     18th significant digit for the first rounding;
//  3. the exact value that the 18-digit rounding and the cut must give.
//
//   GeneralTextProblem(2.0 / 3, ".", "0.666666666666667") -> ""
//   GeneralTextProblem(1e15, ".", "1000000000000000")     -> layout problem
//   PatternedTextProblem(0.0625, ".", "0.062", ...)        -> value problem
std::string GeneralTextProblem(double value, std::string_view separator, std::string_view text);

// general_text is what the general rule wrote for the same value: the pattern
// falls back on it from 10^18 on.
std::string PatternedTextProblem(double value, std::string_view separator, std::string_view text,
                                 std::string_view general_text);

}  // namespace skorvik::fuzz
