/*
 * Checks that DecimalSeparatorFrom hands back a string that is exactly one well-formed UTF-8
 * character, and gives a point for other input. Two tables, one for each outcome, run through the
 * same comparison.
 */
#include "forecast/decimal_separator.h"

#include <string>

#include <gtest/gtest.h>

#include "test_support/table_case.h"

namespace skorvik {
namespace {

using test::PrintTo;

struct SeparatorCase {
    const char* name;
    std::string localeDecimalPoint;
    const char* expected;
};

class ChoosesSeparator : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(ChoosesSeparator, GivesOneCharacterOrThePoint) {
    EXPECT_EQ(DecimalSeparatorFrom(GetParam().localeDecimalPoint), GetParam().expected);
}

// What counts is characters, not bytes: D9 AB is the one character U+066B, and F0 9F 99 82 is one
// character of four bytes.
INSTANTIATE_TEST_SUITE_P(
    OneCharacter, ChoosesSeparator,
    ::testing::Values(SeparatorCase{"Point", ".", "."}, SeparatorCase{"Comma", ",", ","},
                      SeparatorCase{"ArabicDecimalSeparator", "\xD9\xAB", "\xD9\xAB"},
                      SeparatorCase{"FourByteCharacter", "\xF0\x9F\x99\x82", "\xF0\x9F\x99\x82"}),
    test::CaseName());

// D9 announces a second byte that does not come, AB continues nothing, C0 AE spells U+002E in two
// bytes although one holds it, and ED A0 80 would be U+D800, which UTF-8 excludes.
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
                         test::CaseName());

}  // namespace
}  // namespace skorvik
