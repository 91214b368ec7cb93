/*
 * Checks RoundToNearest, which turns an Extended into a signed 64-bit whole number or a fault. One
 * table lists values with their expected result, the other lists values whose rounded result does
 * not fit. Ties go to the even neighbour, and many rows sit one representable step from a tie or
 * from the edge of the range.
 */
#include "forecast/rounding.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "test_support/table_case.h"

namespace skorvik {
namespace {

using test::PrintTo;

struct RoundCase {
    const char* name;
    // Held as Extended because its 64-bit significand can carry steps that a double would round
    // away.
    Extended value;
    std::int64_t expected;
};

class RoundsToNearest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundsToNearest, GivesTheWholeNumber) {
    const Checked<std::int64_t> rounded = RoundToNearest(GetParam().value);
    // Stops the test on a fault, so value() below is read only from a successful result.
    ASSERT_TRUE(rounded.ok());
    EXPECT_EQ(rounded.value(), GetParam().expected);
}

constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();

// The even rule decides the ties: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. In the last row 2^62
// - 0.5 lies between the odd 2^62 - 1 and the even 2^62, so it goes up and still fits.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundsToNearest,
    ::testing::Values(
        RoundCase{"TieTwoAndAHalfGoesDown", 2.5, 2}, RoundCase{"TieThreeAndAHalfGoesUp", 3.5, 4},
        RoundCase{"NegativeTieGoesToEven", -2.5, -2}, RoundCase{"TieHalfGoesToZero", 0.5, 0},
        RoundCase{"TieOneAndAHalf", 1.5, 2}, RoundCase{"JustBelowTie", 1.4999, 1},
        RoundCase{"NegativeFraction", -0.7, -1}, RoundCase{"JustAboveTie", 2.5000000001, 3},
        RoundCase{"NegativeZero", -0.0, 0},
        // 22.5 + 853 x 2^-59: rounds to 22.5 as a double.
        RoundCase{"ExtendedTieNotVisibleInDouble",
                  Extended::FromParts(false, 4, 0xB400000000000355u), 23},
        // Half a unit above 2.5 in the 64th bit, and half a unit above the
        // tie one place lower.
        RoundCase{"SmallestStepAboveTie", Add(2.5, 0x1p-62), 3},
        RoundCase{"SmallestStepBelowTie", Subtract(2.5, 0x1p-62), 2},
        RoundCase{"BelowOneHalf", Subtract(0.5, 0x1p-65), 0},
        RoundCase{"TieWithNoWholePart", -0.5, 0}, RoundCase{"LowestFits", kLowest, kLowest},
        RoundCase{"HighestFits", kHighest, kHighest},
        RoundCase{"HighestTieBelowRange", Subtract(0x1p62, 0.5), std::int64_t{1} << 62}),
    test::CaseName());

struct OutOfRangeCase {
    const char* name;
    Extended value;
};

class RoundingOutOfRange : public ::testing::TestWithParam<OutOfRangeCase> {};

TEST_P(RoundingOutOfRange, IsAnInvalidOperation) {
    const Checked<std::int64_t> rounded = RoundToNearest(GetParam().value);
    // The streamed value is evaluated only when the assertion fails, that is, when a value exists.
    ASSERT_FALSE(rounded.ok()) << rounded.value();
    EXPECT_EQ(rounded.fault(), Fault::InvalidOperation);
}

// The range is checked on the rounded result: 2^63 - 0.5 is below 2^63 but ties to it. On the
// negative side -2^63 still fits, so the first whole number to fail is -2^63 - 1.
INSTANTIATE_TEST_SUITE_P(
    Faults, RoundingOutOfRange,
    ::testing::Values(OutOfRangeCase{"TenToTheNineteen", 1e19},
                      OutOfRangeCase{"TwoToTheSixtyThree", 0x1p63},
                      OutOfRangeCase{"OneBelowLowest", Subtract(kLowest, 1)},
                      // Rounds up to 2^63, one past the highest.
                      OutOfRangeCase{"HalfBelowTwoToTheSixtyThree", Subtract(0x1p63, 0.5)},
                      OutOfRangeCase{"LargestDouble", std::numeric_limits<double>::max()},
                      OutOfRangeCase{"NegativeLargestDouble", -std::numeric_limits<double>::max()}),
    test::CaseName());

}  // namespace
}  // namespace skorvik
