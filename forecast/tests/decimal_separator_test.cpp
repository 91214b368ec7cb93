#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "forecast/decimal_separator.h"

namespace skorvik {
namespace {

struct SeparatorCase {
    const char* name;
    std::string localeDecimalPoint;
    const char* expected;
};

void PrintTo(const SeparatorCase& row, std::ostream* out) { *out << row.name; }

class ChoosesSeparator : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(ChoosesSeparator, GivesOneCharacterOrThePoint) {
    EXPECT_EQ(DecimalSeparatorFrom(GetParam().localeDecimalPoint), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    OneCharacter, ChoosesSeparator,
    ::testing::Values(SeparatorCase{"Point", ".", "."}, SeparatorCase{"Comma", ",", ","},
                      SeparatorCase{"ArabicDecimalSeparator", "\xD9\xAB", "\xD9\xAB"},
                      SeparatorCase{"FourByteCharacter", "\xF0\x9F\x99\x82", "\xF0\x9F\x99\x82"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(FallsBackToPoint, ChoosesSeparator,
                         ::testing::Values(SeparatorCase{"Empty", "", "."},
                                           SeparatorCase{"TwoCharacters", ",,", "."},
                                           SeparatorCase{"CharacterAndMore",
                                                         "\xD9\xAB"
                                                         "x",
                                                         "."},
                                           SeparatorCase{"CutShortSequence", "\xD9", "."},
                                           SeparatorCase{"LoneContinuationByte", "\xAB", "."},
                                           SeparatorCase{"OverlongEncoding", "\xC0\xAE", "."},
                                           SeparatorCase{"Surrogate", "\xED\xA0\x80", "."}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace skorvik
