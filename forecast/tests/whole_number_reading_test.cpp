/*
 * Exercises ReadWholeNumber with tables of accepted and rejected texts, then with a random round
 * trip. Accepted rows compare the value read, while rejected rows require an empty optional and
 * are grouped by the reason for rejection. Both tables feed parameterized tests, so a new case is
 * just a new row. The round trip ties decimal and hexadecimal reading together by sending the same
 * 32 bits through both.
 */
#include "forecast/whole_number_reading.h"

#include <cstdio>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "test_support/table_case.h"

namespace skorvik {
namespace {

using test::PrintTo;

struct ReadCase {
    const char* name;
    // A std::string rather than a C string, so that a row can contain a NUL byte.
    std::string text;
    std::int32_t expected;
};

class ReadsWholeNumber : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadsWholeNumber, GivesTheValue) {
    const ReadCase& row = GetParam();
    const std::optional<std::int32_t> value = ReadWholeNumber(row.text);
    // The value is dereferenced next, so an empty optional has to end the test here.
    ASSERT_TRUE(value.has_value()) << '"' << row.text << '"';
    EXPECT_EQ(*value, row.expected) << '"' << row.text << '"';
}

// The lowest value is spelled -2147483647 - 1 because 2147483648 does not fit a 32-bit int
// literal. Hexadecimal rows give a bit pattern, not a magnitude: $80000000 is the lowest number
// and 0x00000000FFFFFFFE is -2, its eight leading zeros being free.
INSTANTIATE_TEST_SUITE_P(
    Valid, ReadsWholeNumber,
    ::testing::Values(ReadCase{"Plain", "42", 42}, ReadCase{"PlusSign", "+42", 42},
                      ReadCase{"LeadingZeros", "0042", 42}, ReadCase{"LeadingSpaces", "   42", 42},
                      ReadCase{"Negative", "-42", -42}, ReadCase{"Zero", "0", 0},
                      ReadCase{"NegativeZero", "-0", 0}, ReadCase{"PositiveZero", "+0", 0},
                      ReadCase{"Highest", "2147483647", 2147483647},
                      ReadCase{"Lowest", "-2147483648", -2147483647 - 1},
                      ReadCase{"ManyLeadingZerosBeforeHighest", "0000000000002147483647",
                               2147483647},
                      ReadCase{"HexDollarUpper", "$1F", 31}, ReadCase{"HexDollarLower", "$1f", 31},
                      ReadCase{"HexZeroX", "0x1F", 31}, ReadCase{"HexZeroCapitalX", "0X1f", 31},
                      ReadCase{"HexX", "x1F", 31}, ReadCase{"HexCapitalX", "X10", 16},
                      ReadCase{"HexAfterSpaces", "  $1F", 31},
                      ReadCase{"HexAllOnesIsMinusOne", "$FFFFFFFF", -1},
                      ReadCase{"HexHighest", "$7FFFFFFF", 2147483647},
                      ReadCase{"HexTopBitIsLowest", "$80000000", -2147483647 - 1},
                      ReadCase{"HexLeadingZerosDoNotCount", "$000000001", 1},
                      ReadCase{"HexEightDigitsAfterZeros", "0x00000000FFFFFFFE", -2}),
    test::CaseName());

struct RejectCase {
    const char* name;
    std::string text;
};

class RejectsText : public ::testing::TestWithParam<RejectCase> {};

TEST_P(RejectsText, GivesNoValue) {
    const RejectCase& row = GetParam();
    EXPECT_FALSE(ReadWholeNumber(row.text).has_value()) << '"' << row.text << '"';
}

// The decimal limits are each missed by one, and the 23-digit row would overflow even 64 bits if
// accumulation did not stop early. $00100000000 has eleven digits, of which nine count after the
// two leading zeros, so it is one digit too long.
INSTANTIATE_TEST_SUITE_P(OutOfRange, RejectsText,
                         ::testing::Values(RejectCase{"AboveHighest", "2147483648"},
                                           RejectCase{"BelowLowest", "-2147483649"},
                                           RejectCase{"FarAbove", "99999999999999999999999"},
                                           RejectCase{"HexNineSignificantDigits", "$123456789"},
                                           RejectCase{"HexNineDigitsAfterZeros", "$00100000000"}),
                         test::CaseName());

// Blanks, a sign or a prefix may be consumed, but at least one digit must follow. "0x" is taken as
// a bare prefix, not as a zero with a stray letter.
INSTANTIATE_TEST_SUITE_P(NoDigits, RejectsText,
                         ::testing::Values(RejectCase{"Empty", ""}, RejectCase{"BlanksOnly", "   "},
                                           RejectCase{"LonePlus", "+"},
                                           RejectCase{"LoneMinus", "-"},
                                           RejectCase{"LoneDollar", "$"}, RejectCase{"LoneX", "x"},
                                           RejectCase{"LoneZeroX", "0x"}),
                         test::CaseName());

// In "00x1" the second character is 0, so no prefix is recognised and the decimal reader stops at
// the x. The NUL row passes length 3 explicitly, since a C string would end after the 4, and
// splits the literal so that the 2 does not join the octal escape.
INSTANTIATE_TEST_SUITE_P(
    StrayCharacter, RejectsText,
    ::testing::Values(RejectCase{"TrailingBlank", "42 "}, RejectCase{"InnerBlank", "4 2"},
                      RejectCase{"BlankAfterSign", "- 5"}, RejectCase{"Point", "1.5"},
                      RejectCase{"Comma", "1,5"}, RejectCase{"Exponent", "1e3"},
                      RejectCase{"TrailingLetter", "12a"}, RejectCase{"TrailingSign", "5-"},
                      RejectCase{"TwoSigns", "+-5"}, RejectCase{"BadHexDigit", "$1G"},
                      RejectCase{"PrefixAfterZero", "00x1"},
                      RejectCase{"EmbeddedNul", std::string("4\0"
                                                            "2",
                                                            3)}),
    test::CaseName());

// A leading sign hides the prefix, so the text goes to the decimal reader, which rejects the $ or
// x. In "$-1" the prefix is removed first and the minus then fails as a hex digit.
INSTANTIATE_TEST_SUITE_P(SignWithHexPrefix, RejectsText,
                         ::testing::Values(RejectCase{"MinusDollar", "-$1F"},
                                           RejectCase{"PlusZeroX", "+0x1F"},
                                           RejectCase{"MinusZeroX", "-0x1F"},
                                           RejectCase{"SignAfterPrefix", "$-1"}),
                         test::CaseName());

// Characters that look like blanks or digits must fail on their bytes. The literals are split
// before the 5 because a hex escape takes every hex digit that follows: "\xA05" would be one
// escape.
INSTANTIATE_TEST_SUITE_P(NotAnAsciiBlankOrDigit, RejectsText,
                         ::testing::Values(RejectCase{"LeadingTab", "\t5"},
                                           RejectCase{"LeadingNoBreakSpace",
                                                      "\xC2\xA0"
                                                      "5"},
                                           RejectCase{"FullWidthDigits",
                                                      "\xEF\xBC\x94\xEF\xBC\x92"},
                                           RejectCase{"ArabicIndicDigit", "\xD9\xA5"},
                                           RejectCase{"CyrillicOLookingLikeZero", "1\xD0\x9E"},
                                           RejectCase{"Latin1NoBreakSpaceByte",
                                                      "\xA0"
                                                      "5"}),
                         test::CaseName());

// Every 32-bit value written in decimal, and its bit pattern in hex, reads
// back as itself.
TEST(ReadsWholeNumberRoundTrip, DecimalAndHexOfRandomValues) {
    // The fixed seed gives the same sequence on each run, so a failure can be reproduced.
    std::mt19937 random(42);
    for (int i = 0; i < 100000; ++i) {
        // The generator yields unsigned 32-bit values, so about half of them become negative here.
        const auto value = static_cast<std::int32_t>(random());
        // The longest text is "0x" plus eight digits and the terminating NUL, 11 bytes.
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%X", static_cast<std::uint32_t>(value));
        // An empty optional never equals a value, so this also fails when the text is rejected.
        ASSERT_EQ(ReadWholeNumber(std::to_string(value)), value);
        ASSERT_EQ(ReadWholeNumber(hex), value) << hex;
    }
}

}  // namespace
}  // namespace skorvik
