#pragma once

// Table cases of the parameterised tests carry a readable `name`: it names the
// GoogleTest case, and a failure prints it instead of the case's bytes.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace skorvik::test {

template <class Case>
concept NamedCase = requires(const Case& c) {
    std::string(c.name);
};

// The name generator for INSTANTIATE_TEST_SUITE_P.
inline constexpr auto CaseName = [](const auto& info) { return std::string(info.param.name); };

// Found by GoogleTest once a test file brings it into the namespace of its
// cases: `using test::PrintTo;`.
template <NamedCase Case>
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

}  // namespace skorvik::test
