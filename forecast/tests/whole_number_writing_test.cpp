/*
 * Checks the three functions that turn whole numbers into text: the signed writer, the unsigned
 * writer and Magnitude, which links them. The rows concentrate on the ends of the 32-bit and
 * 64-bit ranges, where negating or narrowing would go wrong.
 */
#include "forecast/whole_number_writing.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "test_support/table_case.h"

namespace skorvik {
namespace {

using test::PrintTo;

struct WriteCase {
    const char* name;
    std::int64_t value;
    const char* expected;
};

class WritesWholeNumber : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WritesWholeNumber, GivesTheText) {
    // The function returns a std::string, so this compares characters, not pointers.
    EXPECT_EQ(WriteWholeNumber(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, WritesWholeNumber,
    ::testing::Values(
        WriteCase{"Zero", 0, "0"}, WriteCase{"Negative", -5, "-5"}, WriteCase{"Ten", 10, "10"},
        WriteCase{"Int32Highest", 2147483647, "2147483647"},
        WriteCase{"Int32Lowest", -2147483648LL, "-2147483648"},
        WriteCase{"Int64Highest", std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
        WriteCase{"Int64Lowest", std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"}),
    test::CaseName());

TEST(WritesWholeMagnitude, KeepsTheMagnitudeOfTheLowest64BitNumber) {
    // Zero must still produce one digit, although it has no significant ones.
    EXPECT_EQ(WriteWholeMagnitude(0), "0");
    EXPECT_EQ(WriteWholeMagnitude(4294967294u), "4294967294");
    // This is 2^63, one more than the highest signed 64-bit number, so a detour through a signed
    // type would show up here.
    EXPECT_EQ(WriteWholeMagnitude(9223372036854775808u), "9223372036854775808");
    EXPECT_EQ(WriteWholeMagnitude(std::numeric_limits<std::uint64_t>::max()),
              "18446744073709551615");
}

TEST(Magnitude, CoversTheLowest64BitNumber) {
    EXPECT_EQ(Magnitude(0), 0u);
    EXPECT_EQ(Magnitude(-7), 7u);
    EXPECT_EQ(Magnitude(7), 7u);
    // Plain signed negation of this value would overflow; the result has to come from unsigned
    // arithmetic.
    EXPECT_EQ(Magnitude(std::numeric_limits<std::int64_t>::min()), 9223372036854775808u);
}

}  // namespace
}  // namespace skorvik
