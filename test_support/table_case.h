#pragma once
// Table cases of parameterised tests, each a struct whose first member is
// `const char* name`: the case's name in the test's name and in failure
// messages.
//
//   struct ReadCase { const char* name; std::string text; int expected; };
//   using test::PrintTo;  // in the namespace that declares ReadCase
//   INSTANTIATE_TEST_SUITE_P(Valid, Reads, ::testing::Values(...), test::CaseName());
#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

namespace skorvik::test {

template <class Case>
concept NamedCase = requires(const Case& row) {
    { row.name } -> std::convertible_to<std::string_view>;
};

// The fourth argument of INSTANTIATE_TEST_SUITE_P: names each test after its case.
struct CaseName {
    template <class ParamInfo>
    std::string operator()(const ParamInfo& info) const {
        return std::string(info.param.name);
    }
};

// GoogleTest prints a parameter it has no printer for as raw bytes, and the
// test list that ctest reads carries that print; this prints the name
// instead. GoogleTest finds it by argument-dependent lookup once the case's
// namespace has it (`using test::PrintTo;`), and prefers it to its own
// catch-all printer because it is the more constrained.
template <NamedCase Case>
void PrintTo(const Case& row, std::ostream* out) {
    *out << row.name;
}

}  // namespace skorvik::test
