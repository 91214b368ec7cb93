#pragma once

#include <string_view>

namespace skorvik::fuzz {

// Stops the run when a property of the program does not hold. The message
// names the property and shows the offending value; the abort makes libFuzzer
// keep the input as a crash file, and makes a replay of that file fail.
[[noreturn]] void Fail(std::string_view property, std::string_view detail);

inline void Check(bool holds, std::string_view property, std::string_view detail) {
    if (!holds) Fail(property, detail);
}

// The input shown with non-printable bytes escaped, for failure messages.
std::string Escaped(std::string_view bytes);

}  // namespace skorvik::fuzz
