/*
 * Compares the text WriteReal gives for a double and a separator with an exact expected string.
 * The rows pin up to 15 significant digits, ties rounded away from zero and no trailing zeros.
 * They also pin a switch to exponent layout below 0.0001 and from 1E15 upwards. Each row goes
 * through the single parameterized test body, so a new case only needs a new row in one of the
 * suites.
 */
#include "forecast/general_real_writing.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "test_support/table_case.h"

namespace skorvik {
namespace {

using test::PrintTo;

struct GeneralCase {
    const char* name;
    double value;
    const char* separator;
    const char* expected;
};

class WritesReal : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(WritesReal, GivesTheText) {
    const GeneralCase& row = GetParam();
    EXPECT_EQ(WriteReal(row.value, row.separator), row.expected);
}

// The layout is chosen after rounding: 999999999999999.5 becomes 1E15 although the value itself is
// below 1e15. Both tie rows are exact in binary: 1234567890123445 has 16 digits ending in 5 and
// gives ...345, where a tie to even would give ...344. Negative zero must come out without a sign.
INSTANTIATE_TEST_SUITE_P(
    PointSeparator, WritesReal,
    ::testing::Values(
        GeneralCase{"Whole", 2.0, ".", "2"}, GeneralCase{"OneDecimal", 1.2, ".", "1.2"},
        GeneralCase{"RepeatingZeroDecimals", 24.0 / 15.0, ".", "1.6"},
        GeneralCase{"OneThird", 1.0 / 3.0, ".", "0.333333333333333"},
        GeneralCase{"TwoThirdsRoundsUp", 2.0 / 3.0, ".", "0.666666666666667"},
        GeneralCase{"FiveThirds", 5.0 / 3.0, ".", "1.66666666666667"},
        GeneralCase{"SeventeenNinths", 17.0 / 9.0, ".", "1.88888888888889"},
        GeneralCase{"Negative", -1.25, ".", "-1.25"}, GeneralCase{"Zero", 0.0, ".", "0"},
        GeneralCase{"NegativeZero", -0.0, ".", "0"},
        GeneralCase{"WholeSixtySeven", 67.0, ".", "67"},
        GeneralCase{"WholeTwoHundred", 200.0, ".", "200"},
        GeneralCase{"SmallestPlainLayout", 0.0001, ".", "0.0001"},
        GeneralCase{"BelowTenThousandthIsExponent", 0.00001, ".", "1E-5"},
        GeneralCase{"ExponentWithDecimals", 0.000015, ".", "1.5E-5"},
        GeneralCase{"FifteenNines", 1e15 - 1, ".", "999999999999999"},
        GeneralCase{"TenToTheFifteen", 1e15, ".", "1E15"},
        GeneralCase{"LargeWithDigits", 1.2345678901234568e17, ".", "1.23456789012346E17"},
        GeneralCase{"TieAtSixteenthDigitGoesAwayFromZero", 1e14 + 0.5, ".", "100000000000001"},
        GeneralCase{"TieOnWholeNumberGoesAwayFromZero", 1234567890123445.0, ".",
                    "1.23456789012345E15"},
        GeneralCase{"NegativeExponentLayout", -0.000015, ".", "-1.5E-5"},
        GeneralCase{"RoundsUpIntoExponentLayout", 999999999999999.5, ".", "1E15"},
        GeneralCase{"LargestDouble", 1.7976931348623157e308, ".", "1.79769313486232E308"},
        GeneralCase{"ShownWinChanceBeyond32Bits", 286331152933.0, ".", "286331152933"}),
    test::CaseName());

// The separator appears only when decimals follow, in plain and exponent layout alike, and may be
// longer than one byte. The expected literal is split before the 2 because a hex escape takes in
// every hex digit that follows it.
INSTANTIATE_TEST_SUITE_P(OtherSeparators, WritesReal,
                         ::testing::Values(GeneralCase{"CommaDecimals", 1.5, ",", "1,5"},
                                           GeneralCase{"CommaExponent", 0.000015, ",", "1,5E-5"},
                                           GeneralCase{"CommaWholeUnaffected", 67.0, ",", "67"},
                                           GeneralCase{"MultiByteSeparator", 1.2, "\xD9\xAB",
                                                       "1\xD9\xAB"
                                                       "2"}),
                         test::CaseName());

// Never produced by the forecasts, but must not be mistaken for a number.
INSTANTIATE_TEST_SUITE_P(
    NotFinite, WritesReal,
    ::testing::Values(GeneralCase{"Infinity", std::numeric_limits<double>::infinity(), ".", "INF"},
                      GeneralCase{"NegativeInfinity", -std::numeric_limits<double>::infinity(), ".",
                                  "-INF"},
                      GeneralCase{"NaN", std::numeric_limits<double>::quiet_NaN(), ".", "NAN"}),
    test::CaseName());

}  // namespace
}  // namespace skorvik
