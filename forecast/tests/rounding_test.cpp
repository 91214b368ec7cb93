#include "forecast/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace skorvik {
namespace {

struct RoundCase {
    const char* name;
    long double value;
    std::int64_t expected;
};

void PrintTo(const RoundCase& row, std::ostream* out) { *out << row.name; }

class RoundsToNearest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundsToNearest, GivesTheWholeNumber) {
    const std::optional<std::int64_t> rounded = RoundToNearest(GetParam().value);
    ASSERT_TRUE(rounded.has_value());
    EXPECT_EQ(*rounded, GetParam().expected);
}

constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Values, RoundsToNearest,
    ::testing::Values(
        RoundCase{"TieTwoAndAHalfGoesDown", 2.5L, 2},
        RoundCase{"TieThreeAndAHalfGoesUp", 3.5L, 4},
        RoundCase{"NegativeTieGoesToEven", -2.5L, -2},
        RoundCase{"TieHalfGoesToZero", 0.5L, 0},
        RoundCase{"TieOneAndAHalf", 1.5L, 2},
        RoundCase{"JustBelowTie", 1.4999L, 1},
        RoundCase{"NegativeFraction", -0.7L, -1},
        RoundCase{"JustAboveTie", 2.5000000001L, 3},
        RoundCase{"NegativeZero", -0.0L, 0},
        RoundCase{"ExtendedTieNotVisibleInDouble", 22.5000000000000014803L, 23},
        RoundCase{"LowestFits", -9223372036854775808.0L, kLowest},
        RoundCase{"HighestFits", 9223372036854775807.0L, kHighest}),
    [](const auto& info) { return std::string(info.param.name); });

struct OutOfRangeCase {
    const char* name;
    long double value;
};

void PrintTo(const OutOfRangeCase& row, std::ostream* out) { *out << row.name; }

class RoundingHasNoAnswer : public ::testing::TestWithParam<OutOfRangeCase> {};

TEST_P(RoundingHasNoAnswer, GivesNothing) {
    EXPECT_FALSE(RoundToNearest(GetParam().value).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RoundingHasNoAnswer,
    ::testing::Values(
        OutOfRangeCase{"TenToTheNineteen", 1e19L},
        OutOfRangeCase{"TwoToTheSixtyThree", 9223372036854775808.0L},
        OutOfRangeCase{"OneBelowLowest", -9223372036854775809.0L},
        OutOfRangeCase{"NaN", std::numeric_limits<long double>::quiet_NaN()},
        OutOfRangeCase{"Infinity", std::numeric_limits<long double>::infinity()},
        OutOfRangeCase{"NegativeInfinity", -std::numeric_limits<long double>::infinity()}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace skorvik
