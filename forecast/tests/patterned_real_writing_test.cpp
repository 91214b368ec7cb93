/*
 * Compares the text WritePatterned gives for a double and a separator with an exact expected
 * string. The rows pin exactly three decimals, ties rounded away from zero and no grouping of the
 * whole part. From 1e18 upwards the exponent layout takes over, and values that are not finite
 * become words. All suites share one parameterized test body, so a new case is one more row.
 */
#include "forecast/patterned_real_writing.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "test_support/table_case.h"

namespace skorvik {
namespace {

using test::PrintTo;

struct PatternCase {
    const char* name;
    double value;
    const char* separator;
    const char* expected;
};

class WritesPatterned : public ::testing::TestWithParam<PatternCase> {};

TEST_P(WritesPatterned, GivesTheText) {
    const PatternCase& row = GetParam();
    EXPECT_EQ(WritePatterned(row.value, row.separator), row.expected);
}

// 0.0625 is exact in binary and therefore a real tie: it gives 0.063, where a tie to even would
// give 0.062. The sign is settled after rounding, so -0.0004 becomes 0.000 while -0.0625 keeps its
// minus. In the 18-digit row the expected text ends in 680 because the nearest double to the
// literal is 123456789012345680.
INSTANTIATE_TEST_SUITE_P(
    PointSeparator, WritesPatterned,
    ::testing::Values(PatternCase{"PaddedWithZeros", 1.5, ".", "1.500"},
                      PatternCase{"RoundsUp", 2.842857142857143, ".", "2.843"},
                      PatternCase{"RoundsDown", 0.3942857142857143, ".", "0.394"},
                      PatternCase{"TieGoesAwayFromZero", 0.0625, ".", "0.063"},
                      PatternCase{"TieWithIntegerPart", 2.0625, ".", "2.063"},
                      PatternCase{"NegativeTieGoesAwayFromZero", -0.0625, ".", "-0.063"},
                      PatternCase{"NegativePadded", -0.2, ".", "-0.200"},
                      PatternCase{"HalfThousandthRoundsUp", 0.0005, ".", "0.001"},
                      PatternCase{"CutToZero", 0.0004, ".", "0.000"},
                      PatternCase{"NegativeCutToZeroHasNoSign", -0.0004, ".", "0.000"},
                      PatternCase{"TinyCutToZero", 0.000004, ".", "0.000"},
                      PatternCase{"Zero", 0.0, ".", "0.000"},
                      PatternCase{"NegativeZero", -0.0, ".", "0.000"},
                      PatternCase{"CarryIntoNewDigit", 999.9996, ".", "1000.000"},
                      PatternCase{"NoGroupSeparators", 123456789.5, ".", "123456789.500"},
                      PatternCase{"WholeBeyond32Bits", 4294967294.2, ".", "4294967294.200"},
                      PatternCase{"EighteenDigitsThenZeros", 123456789012345678.0, ".",
                                  "123456789012345680.000"},
                      PatternCase{"TenToTheEighteenSwitchesLayout", 1e18, ".", "1E18"},
                      PatternCase{"NegativeHugeSwitchesLayout", -1.25e20, ".", "-1.25E20"}),
    test::CaseName());

// The three decimals are always written, so the separator is too. The expected literal is split
// before 500 because 5 and 0 are hex digits and would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(OtherSeparators, WritesPatterned,
                         ::testing::Values(PatternCase{"CommaPadded", 1.5, ",", "1,500"},
                                           PatternCase{"CommaRounded", 2.842857142857143, ",",
                                                       "2,843"},
                                           PatternCase{"CommaNegative", -0.2, ",", "-0,200"},
                                           PatternCase{"MultiByteSeparator", 1.5, "\xD9\xAB",
                                                       "1\xD9\xAB"
                                                       "500"}),
                         test::CaseName());

// The words stand alone, with no padding zeros or separator.
INSTANTIATE_TEST_SUITE_P(
    NotFinite, WritesPatterned,
    ::testing::Values(PatternCase{"Infinity", std::numeric_limits<double>::infinity(), ".", "INF"},
                      PatternCase{"NaN", std::numeric_limits<double>::quiet_NaN(), ".", "NAN"}),
    test::CaseName());

}  // namespace
}  // namespace skorvik
