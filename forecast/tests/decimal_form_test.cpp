/*
 * Checks how a double becomes decimal digits and an exponent, first against fixed tables for the
 * full eighteen digits and for the cut to fewer, then by holding the integer conversion against
 * the standard one. The integer conversion may decline a value, so its tests share a helper that
 * skips such values and counts the rest. Each test then checks that count, without which it could
 * pass with nothing compared.
 */
#include "forecast/decimal_form.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "test_support/table_case.h"

namespace skorvik {
namespace {

using test::PrintTo;

struct FormCase {
    const char* name;
    double value;
    const char* digits;
    int exponent;
    bool negative;
};

class BuildsEighteenDigits : public ::testing::TestWithParam<FormCase> {};

TEST_P(BuildsEighteenDigits, GivesDigitsAndExponent) {
    const FormCase& row = GetParam();
    const DecimalForm form = EighteenDigits(row.value);
    EXPECT_EQ(form.digits, row.digits);
    EXPECT_EQ(form.exponent, row.exponent);
    EXPECT_EQ(form.negative, row.negative);
}

INSTANTIATE_TEST_SUITE_P(
    Values, BuildsEighteenDigits,
    ::testing::Values(FormCase{"Zero", 0.0, "", 0, false},
                      FormCase{"NegativeZeroIsPositive", -0.0, "", 0, false},
                      FormCase{"OneTwoThreeFour", 123.4, "123400000000000006", 3, false},
                      FormCase{"OneAndAHalf", 1.5, "150000000000000000", 1, false},
                      FormCase{"Half", 0.5, "500000000000000000", 0, false},
                      FormCase{"FourThousandths", 0.004, "400000000000000008", -2, false},
                      FormCase{"NegativeKeepsSign", -1.25, "125000000000000000", 1, true},
                      FormCase{"ExactTieGoesToEvenDigit", 1.0 + 1.0 / 262144.0,
                               "100000381469726562", 1, false},
                      FormCase{"OneThird", 1.0 / 3.0, "333333333333333315", 0, false},
                      FormCase{"LargestDouble", std::numeric_limits<double>::max(),
                               "179769313486231571", 309, false},
                      FormCase{"SmallestDenormal", std::numeric_limits<double>::denorm_min(),
                               "494065645841246544", -323, false}),
    test::CaseName());

// decimals caps the places after the point and limit the significant digits; the shorter cut wins,
// and without decimals limit alone decides.
struct CutCase {
    const char* name;
    double value;
    std::optional<int> decimals;
    int limit;
    const char* digits;
    int exponent;
    bool negative;
};

class CutsDecimalForm : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutsDecimalForm, GivesDigitsAndExponent) {
    const CutCase& row = GetParam();
    const DecimalForm form = MakeDecimalForm(row.value, row.decimals, row.limit);
    EXPECT_EQ(form.digits, row.digits);
    EXPECT_EQ(form.exponent, row.exponent);
    EXPECT_EQ(form.negative, row.negative);
}

// Ties in the cut go away from zero, unlike the tie to even in the eighteen digits it starts from.
// 0.0005 is 0.5 x 10^-3, so three decimals keep no digit, yet the dropped 5 rounds up to 0.001:
// digit 1, exponent -2. For -0.0004 the dropped 4 leaves nothing, and the sign goes with it.
INSTANTIATE_TEST_SUITE_P(
    Values, CutsDecimalForm,
    ::testing::Values(CutCase{"TieGoesAwayFromZero", 0.0625, 3, 18, "63", -1, false},
                      CutCase{"NegativeTieGoesAwayFromZero", -0.0625, 3, 18, "63", -1, true},
                      CutCase{"CarryThroughNinesOutOfFirstDigit", 999.9996, 3, 18, "1", 4, false},
                      CutCase{"RoundedUpFromNothing", 0.0005, 3, 18, "1", -2, false},
                      CutCase{"RoundedAwayLosesSign", -0.0004, 3, 18, "", -3, false},
                      CutCase{"CutBeforeFirstDigitIsZero", 0.000004, 3, 18, "", 0, false},
                      CutCase{"TrailingZerosDropped", 1.5, 3, 18, "15", 1, false},
                      CutCase{"SignificantLimitWins", 1.0 / 3.0, std::nullopt, 15,
                              "333333333333333", 0, false},
                      CutCase{"TieAtSixteenthDigitGoesUp", 1e14 + 0.5, std::nullopt, 15,
                              "100000000000001", 15, false},
                      CutCase{"TieOnWholeNumberGoesUp", 1234567890123445.0, std::nullopt, 15,
                              "123456789012345", 16, false},
                      // The 18 digits end ...562 (tie to even), and only digit 16 decides.
                      CutCase{"OnlyTheFirstDroppedDigitCounts", 1.0 + 1.0 / 262144.0, std::nullopt,
                              15, "100000381469727", 1, false},
                      CutCase{"NothingCutAtEighteen", 123456789012345678.0, 3, 18,
                              "12345678901234568", 18, false}),
    test::CaseName());

__extension__ typedef unsigned __int128 Wide;

// The integer way must give what the standard conversion gives wherever it
// gives anything: on random bit patterns, on the forecasts' own ranges, and
// on exact ties at the 18th digit (odd n x 2^-k whose decimal expansion has
// 19 digits, the last a 5).
void ExpectSameAsStandardConversion(double value, int& covered) {
    const auto byIntegers = EighteenDigitsByIntegers(value);
    if (!byIntegers) return;
    // Counted before the asserts, so covered means compared, not agreed. A failed ASSERT leaves
    // only this helper; the caller's loop goes on.
    ++covered;
    const DecimalForm standard = EighteenDigits(value);
    ASSERT_EQ(byIntegers->digits, standard.digits) << value;
    ASSERT_EQ(byIntegers->exponent, standard.exponent) << value;
    ASSERT_FALSE(byIntegers->negative);
}

TEST(EighteenDigitsByIntegers, AgreesWithTheStandardConversion) {
    std::mt19937_64 random(20161212);
    int covered = 0;
    for (int i = 0; i < 200000; ++i) {
        // Random bits spread evenly over the binary exponents, so many values miss the integer
        // way's range; hence the low floor on covered below.
        const double value = std::fabs(std::bit_cast<double>(random()));
        if (std::isfinite(value)) ExpectSameAsStandardConversion(value, covered);
    }
    EXPECT_GT(covered, 10000) << "bit patterns in the integer way's range";
    covered = 0;
    // Drawing the exponent gives each decade a like share; drawing the value would put about nine
    // in ten into the top decade.
    std::uniform_real_distribution<double> exponent(-6.0, 16.0);
    for (int i = 0; i < 200000; ++i)
        ExpectSameAsStandardConversion(std::pow(10.0, exponent(random)), covered);
    EXPECT_EQ(covered, 200000) << "every value from 1e-6 to 1e16";
}

// Just below a power of ten the logarithm may round up to it, one decimal
// too high: the quotient then has 17 digits and the exponent must come down.
TEST(EighteenDigitsByIntegers, AgreesNextToPowersOfTen) {
    int covered = 0;
    int neighbours = 0;
    for (int power = -6; power <= 22; ++power) {
        const double exact = std::strtod(("1e" + std::to_string(power)).c_str(), nullptr);
        double below = exact;
        double above = exact;
        ExpectSameAsStandardConversion(exact, covered);
        for (int step = 0; step < 4; ++step) {
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, std::numeric_limits<double>::infinity());
            ExpectSameAsStandardConversion(below, covered);
            ExpectSameAsStandardConversion(above, covered);
            neighbours += 2;
        }
    }
    // 29 powers and 29 x 8 = 232 neighbours make 261 values, none of which may be declined.
    EXPECT_EQ(covered, neighbours + 29) << "every power from 1e-6 to 1e22 and its neighbours";
}

TEST(EighteenDigitsByIntegers, RoundsExactTiesToEven) {
    std::mt19937_64 random(2016);
    int covered = 0;
    int ties = 0;
    for (int k = 1; k <= 27; ++k) {
        // n x 2^-k is n x 5^k / 10^k, so its digits are those of n x 5^k, which has nineteen from
        // 10^18 to 10^19 - 1. Dividing these bounds by 5^k gives first, rounded up, and last,
        // rounded down and kept below 2^53 so that n is exact as a double.
        Wide powerOfFive = 1;
        for (int j = 0; j < k; ++j) powerOfFive *= 5;
        Wide low = 1;
        for (int j = 0; j < 18; ++j) low *= 10;
        const Wide high = low * 10 - 1;
        const std::uint64_t first =
            static_cast<std::uint64_t>((low + powerOfFive - 1) / powerOfFive);
        const Wide lastWide = high / powerOfFive;
        const std::uint64_t last =
            static_cast<std::uint64_t>(std::min<Wide>(lastWide, (std::uint64_t{1} << 53) - 1));
        // Skips k = 1 and 2, where even 10^18 / 25 = 4 x 10^16 is above 2^53.
        if (first > last) continue;
        std::uniform_int_distribution<std::uint64_t> pick(first, last);
        for (int i = 0; i < 2000; ++i) {
            // An even n would make the product end in 0, which is no tie. Setting the low bit can
            // step past an even last, so the bound is checked again.
            const std::uint64_t odd = pick(random) | 1;
            if (odd > last) continue;
            ExpectSameAsStandardConversion(std::ldexp(static_cast<double>(odd), -k), covered);
            ++ties;
        }
    }
    EXPECT_GT(ties, 10000);
    EXPECT_EQ(covered, ties);
    // The loop only shows that both conversions agree; here the digits themselves are pinned.
    const auto documented = EighteenDigitsByIntegers(1.0 + std::ldexp(1.0, -18));
    ASSERT_TRUE(documented);
    EXPECT_EQ(documented->digits, "100000381469726562");
}

}  // namespace
}  // namespace skorvik
