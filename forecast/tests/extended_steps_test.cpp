/*
 * Checks the step from an extended calculation to a stored double, and two conversions to whole
 * numbers. A table holds calculations that must end in a given Fault; single tests cover results
 * that must not fault, such as rounding near the largest double and underflow. A value is read
 * from a Checked only once ok() is known to be true.
 */
#include "forecast/extended_steps.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "test_support/table_case.h"

namespace skorvik {
namespace {

using test::PrintTo;

constexpr double kMaxDouble = std::numeric_limits<double>::max();

struct FaultCase {
    const char* name;
    // A captureless lambda converts to this pointer, so the calculation runs in the test body and
    // not while the table is built.
    Checked<double> (*step)();
    Fault expected;
};

class StepFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(StepFaults, StopWithTheirKind) {
    const Checked<double> result = GetParam().step();
    // The message is built only when the assertion fails, that is when ok() is true, so value() is
    // there to be read.
    ASSERT_FALSE(result.ok()) << "stored " << result.value();
    EXPECT_EQ(result.fault(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StepFaults,
    ::testing::Values(
        FaultCase{"OneByZero", [] { return DivideAndStore(1.0, 0.0); }, Fault::DivisionByZero},
        FaultCase{"NegativeByNegativeZero", [] { return DivideAndStore(-5.0, -0.0); },
                  Fault::DivisionByZero},
        FaultCase{"ZeroByZero", [] { return DivideAndStore(0.0, 0.0); }, Fault::InvalidOperation},
        FaultCase{"NegativeZeroByZero", [] { return DivideAndStore(-0.0, 0.0); },
                  Fault::InvalidOperation},
        FaultCase{"QuotientBeyondDoubleRange", [] { return DivideAndStore(1e308, 1e-10); },
                  Fault::Overflow},
        // Finite in extended, too large once stored as a double.
        FaultCase{"FiniteExtendedOverflowsWhenStored",
                  [] { return StoreDouble(Multiply(kMaxDouble, 2.0)); }, Fault::Overflow},
        FaultCase{"NegativeOverflowWhenStored",
                  [] { return StoreDouble(Multiply(-kMaxDouble, kExtended1_19)); },
                  Fault::Overflow},
        // The sum of two largest doubles is finite in extended, with an
        // exponent no double has.
        FaultCase{"SumOverflowsWhenStored", [] { return StoreDouble(Add(kMaxDouble, kMaxDouble)); },
                  Fault::Overflow}),
    test::CaseName());

TEST(StepResults, AreRoundedToTheNearestDouble) {
    // Just above the largest double, but nearer to it than to the next power
    // of two: rounding gives the largest double, which is no overflow.
    const Extended justAbove = Multiply(kMaxDouble, Add(1.0, 0x1p-60));
    // The excess is about 2^964, while half a step between doubles of this size is 2^970.
    const Checked<double> nearMax = StoreDouble(justAbove);
    ASSERT_TRUE(nearMax.ok());
    EXPECT_EQ(nearMax.value(), kMaxDouble);

    const Checked<double> third = DivideAndStore(1.0, 3.0);
    ASSERT_TRUE(third.ok());
    EXPECT_EQ(third.value(), 1.0 / 3.0);
}

TEST(StepResults, UnderflowIsNoFault) {
    // About 1e-310, below the smallest normal double of about 2.2e-308 but within the denormals.
    const Checked<double> denormal = DivideAndStore(1e-300, 1e10);
    ASSERT_TRUE(denormal.ok());
    EXPECT_EQ(std::fpclassify(denormal.value()), FP_SUBNORMAL);

    // About 1e-600, far less than half the smallest denormal, so the nearest double is 0.
    const Checked<double> flushed = DivideAndStore(1e-300, 1e300);
    ASSERT_TRUE(flushed.ok());
    EXPECT_EQ(flushed.value(), 0.0);
}

TEST(CheckedRounding, FaultsOutsideThe64BitRange) {
    // The tie between -3 and -2 goes to the even one.
    const Checked<std::int64_t> inRange = CheckedRound(-2.5);
    ASSERT_TRUE(inRange.ok());
    EXPECT_EQ(inRange.value(), -2);

    // The largest signed 64-bit number is about 9.22e18.
    const Checked<std::int64_t> beyond = CheckedRound(1e19);
    ASSERT_FALSE(beyond.ok());
    EXPECT_EQ(beyond.fault(), Fault::InvalidOperation);
}

TEST(Magnitude, CoversTheLowest64BitNumber) {
    EXPECT_EQ(Magnitude(0), 0u);
    EXPECT_EQ(Magnitude(-7), 7u);
    EXPECT_EQ(Magnitude(7), 7u);
    // 2^63 has no signed 64-bit counterpart, so the result has to be unsigned.
    EXPECT_EQ(Magnitude(std::numeric_limits<std::int64_t>::min()), 9223372036854775808u);
}

}  // namespace
}  // namespace skorvik
