/*
 * Pins the arithmetic of Extended, which is a sign, an exponent and a 64-bit significand, down to
 * the last bit. Doubles and whole numbers go in by conversion, pass through one of four operations
 * that round to 64 bits, and come out through StoreDouble, which rounds again to the 53 bits of a
 * double, or fewer for a denormal. These stages are tested one by one, and DivideAndStore is then
 * checked as division and store in one call.
 */
#include "forecast/extended.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "test_support/table_case.h"

namespace skorvik {
namespace {

using test::PrintTo;

// The significand of a power of two: with bit 63 alone set and exponent e, the value is exactly
// 2^e.
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
constexpr double kMaxDouble = std::numeric_limits<double>::max();

// x = (-1)^negative x significand x 2^(exponent - 63)
constexpr Extended Parts(std::int32_t exponent, std::uint64_t significand) {
    // The calls here pass a significand with bit 63 set, or 0 for a zero, so that a value has one
    // spelling only.
    return Extended::FromParts(false, exponent, significand);
}
constexpr Extended Negative(std::int32_t exponent, std::uint64_t significand) {
    return Extended::FromParts(true, exponent, significand);
}

// 0.2 to 64 bits, nearest.
constexpr Extended kPoint2 = Parts(-3, 0xCCCCCCCCCCCCCCCDu);

std::string Describe(const Extended& x) {
    char text[64];
    // The longest text is 32 characters: the sign, 0x and 16 digits, a space and p, and an
    // exponent of up to 11.
    std::snprintf(text, sizeof text, "%c0x%016llx p%d", x.negative() ? '-' : '+',
                  static_cast<unsigned long long>(x.significand()), x.exponent());
    return text;
}

TEST(ExtendedConversion, DoublesAndWholeNumbersAreExact) {
    EXPECT_EQ(Extended(1.0), Parts(0, kTop));
    EXPECT_EQ(Extended(-0.75), Negative(-1, 0xC000000000000000u));
    // The 53 bits of a double sit at the top of the significand, with 11 zero bits below them.
    EXPECT_EQ(Extended(kMaxDouble), Parts(1023, 0xFFFFFFFFFFFFF800u));
    EXPECT_EQ(Extended(0x1p-1022), Parts(-1022, kTop));
    // Denormals are normalised on the way in: bit 63 is set and the exponent goes below -1022,
    // here as far as -1074.
    EXPECT_EQ(Extended(0x1p-1074), Parts(-1074, kTop));  // smallest denormal
    EXPECT_EQ(Extended(0x1.8p-1073), Parts(-1073, 0xC000000000000000u));
    // The largest denormal has 52 one bits, hence exponent -1023 and 12 zero bits at the end.
    EXPECT_EQ(Extended(0x0.fffffffffffffp-1022), Parts(-1023, 0xFFFFFFFFFFFFF000u));
    EXPECT_EQ(Extended(0.0), Parts(0, 0));
    EXPECT_EQ(Extended(-0.0), Negative(0, 0));
    EXPECT_EQ(Extended(std::int64_t{-1}), Negative(0, kTop));
    // 2^63 - 1 has 63 one bits; moved up by one place they leave bit 0 clear, with exponent 62.
    EXPECT_EQ(Extended(std::numeric_limits<std::int64_t>::max()), Parts(62, ~std::uint64_t{1}));
    // The magnitude 2^63 is one more than the signed type can hold.
    EXPECT_EQ(Extended(std::numeric_limits<std::int64_t>::min()), Negative(63, kTop));
    EXPECT_EQ(Extended(std::int64_t{0}), Parts(0, 0));
}

enum class Op { Add, Subtract, Multiply, Divide };

// Plain doubles in the rows convert to Extended without rounding, so a row tests the rounding of
// its operation and nothing before it.
struct OperationCase {
    const char* name;
    Op op;
    Extended a;
    Extended b;
    Extended expected;
};

class ExtendedOperations : public ::testing::TestWithParam<OperationCase> {};

TEST_P(ExtendedOperations, RoundOnceToNearestEven) {
    const OperationCase& c = GetParam();
    Extended result;
    switch (c.op) {
        case Op::Add: result = Add(c.a, c.b); break;
        case Op::Subtract: result = Subtract(c.a, c.b); break;
        case Op::Multiply: result = Multiply(c.a, c.b); break;
        case Op::Divide: {
            // Of the four operations only Divide returns a Checked; a fault ends the row here,
            // before value() is read.
            const Checked<Extended> quotient = Divide(c.a, c.b);
            ASSERT_TRUE(quotient.ok());
            result = quotient.value();
            break;
        }
    }
    EXPECT_EQ(result, c.expected) << Describe(result) << " instead of " << Describe(c.expected);
}

// At 1.0 a step of the significand is 2^-63, so adding 2^-64 is half a step: from kTop, which is
// even, the tie stays, and from kTop + 1 it goes up to kTop + 2. In JustAboveTieRoundsUp the
// excess over the half is only 2^-120, and it must still count. Below 1.0 the step is 2^-64, so
// taking off 2^-65 is a tie between a significand of all ones and 1.0, which is the even one. For
// ConstantTimesFive the exact product is 1 + 2^-66, which rounds to 1.
INSTANTIATE_TEST_SUITE_P(
    Table, ExtendedOperations,
    ::testing::Values(
        // Sums: the 65th bit and beyond.
        OperationCase{"TieAtBit64StaysEven", Op::Add, 1.0, 0x1p-64, 1.0},
        OperationCase{"TieAtBit64GoesUpToEven", Op::Add, Parts(0, kTop + 1), 0x1p-64,
                      Parts(0, kTop + 2)},
        OperationCase{"JustAboveTieRoundsUp", Op::Add, 1.0, Parts(-64, kTop + (1u << 7)),
                      Parts(0, kTop + 1)},
        OperationCase{"FarBelowIsLost", Op::Add, 1.0, 0x1p-200, 1.0},
        OperationCase{"FarBelowSubtractedIsLost", Op::Subtract, 1.0, 0x1p-200, 1.0},
        OperationCase{"SubtractedTieGoesToEven", Op::Subtract, 1.0, 0x1p-65, 1.0},
        OperationCase{"SubtractedAboveTieRoundsDown", Op::Subtract, 1.0,
                      Parts(-65, kTop + (1u << 10)), Parts(-1, ~std::uint64_t{0})},
        OperationCase{"CarryIntoNewBinade", Op::Add, Parts(0, ~std::uint64_t{0}), 0x1p-63, 2.0},
        OperationCase{"TieCarriesIntoNewBinade", Op::Add, Parts(0, ~std::uint64_t{0}), 0x1p-64,
                      2.0},
        OperationCase{"LargestSignificandsAdded", Op::Add, Parts(0, ~std::uint64_t{0}),
                      Parts(0, ~std::uint64_t{0}), Parts(1, ~std::uint64_t{0})},
        OperationCase{"CancellationIsExact", Op::Subtract, Parts(0, kTop + 1), 1.0, 0x1p-63},
        OperationCase{"EqualValuesGivePlusZero", Op::Subtract, -1.5, -1.5, 0.0},
        OperationCase{"NegativeZerosGiveNegativeZero", Op::Add, -0.0, -0.0, -0.0},
        OperationCase{"MixedZerosGivePlusZero", Op::Add, -0.0, 0.0, 0.0},
        OperationCase{"ZeroLeavesTheOtherOperand", Op::Add, -0.0, 0x1p-1074, 0x1p-1074},
        OperationCase{"DenormalsAddExactly", Op::Add, 0x1p-1074, 0x1p-1074, 0x1p-1073},
        // The constant lies 819 x 2^-66 below the double nearest to 0.2.
        OperationCase{"SmallerFirstOperand", Op::Subtract, kPoint2, 0.2,
                      Negative(-57, 0xCCC0000000000000u)},
        // Products.
        OperationCase{"ProductTieGoesToEven", Op::Multiply, Parts(0, kTop + 1), 3.0,
                      Parts(1, 0xC000000000000002u)},
        OperationCase{"ProductExact", Op::Multiply, 1.5, -1.5, -2.25},
        OperationCase{"ConstantTimesFive", Op::Multiply, kPoint2, 5.0, 1.0},
        OperationCase{"ProductOfDenormals", Op::Multiply, 0x1p-1074, -0x1p-1074,
                      Negative(-2148, kTop)},
        OperationCase{"ProductOfLargest", Op::Multiply, kMaxDouble, kMaxDouble,
                      Parts(2047, 0xFFFFFFFFFFFFF000u)},
        OperationCase{"NegativeTimesZero", Op::Multiply, -3.0, 0.0, -0.0},
        // Quotients.
        OperationCase{"OneThirdRoundsUp", Op::Divide, 1.0, 3.0, Parts(-2, 0xAAAAAAAAAAAAAAABu)},
        OperationCase{"TwoThirds", Op::Divide, -2.0, 3.0, Negative(-1, 0xAAAAAAAAAAAAAAABu)},
        OperationCase{"OneSeventhRoundsDown", Op::Divide, 1.0, 7.0, Parts(-3, 0x9249249249249249u)},
        OperationCase{"QuotientExact", Op::Divide, 6.0, 4.0, 1.5},
        OperationCase{"EqualSignificands", Op::Divide, Parts(0, ~std::uint64_t{0}),
                      Parts(-1, ~std::uint64_t{0}), 2.0},
        OperationCase{"DenormalByLarge", Op::Divide, 0x1p-1074, 0x1p1000, Parts(-2074, kTop)},
        OperationCase{"ZeroByNegative", Op::Divide, 0.0, -5.0, -0.0},
        OperationCase{"PointsPerGameThenPercent", Op::Multiply,
                      Parts(-3, 0xE666666666666AABu) /* 0.675 / 3 */, 100.0,
                      Parts(4, 0xB400000000000356u)}),
    test::CaseName());

TEST(ExtendedDivision, AZeroDivisorIsAFault) {
    EXPECT_EQ(Divide(1.0, 0.0).fault(), Fault::DivisionByZero);
    EXPECT_EQ(Divide(-1.0, -0.0).fault(), Fault::DivisionByZero);
    EXPECT_EQ(Divide(0x1p-1074, 0.0).fault(), Fault::DivisionByZero);
    // Zero by zero has no quotient at all, a different fault from a nonzero dividend, however
    // small, over zero.
    EXPECT_EQ(Divide(0.0, 0.0).fault(), Fault::InvalidOperation);
    EXPECT_EQ(Divide(-0.0, 0.0).fault(), Fault::InvalidOperation);
}

struct StoreCase {
    const char* name;
    Extended value;
    double expected;
};

class StoredAsDouble : public ::testing::TestWithParam<StoreCase> {};

TEST_P(StoredAsDouble, RoundsOnceToNearestEven) {
    const Checked<double> stored = StoreDouble(GetParam().value);
    ASSERT_TRUE(stored.ok());
    // Compared as bits, because == holds between 0.0 and -0.0 and would let a lost sign pass.
    std::uint64_t bits;
    std::uint64_t expectedBits;
    const double value = stored.value();
    std::memcpy(&bits, &value, sizeof bits);
    std::memcpy(&expectedBits, &GetParam().expected, sizeof expectedBits);
    EXPECT_EQ(bits, expectedBits) << value << " instead of " << GetParam().expected;
}

// A normal double drops the low 11 bits, so 0x400 is half a step and 0x800 a whole one: an ending
// of 0400 ties to the even 1.0, one of 0C00 to two steps, 1 + 2^-51. Below 2^-1022 the step stays
// 2^-1074 and more bits go: DenormalTieGoesUpToEven is 1.5 steps and ties to 2.
// DenormalRoundsOnceFrom64Bits drops 19 bits, 0x56789, which is more than the half 0x40000, so
// 0x1579bde02468 goes up to 0x1579bde02469.
INSTANTIATE_TEST_SUITE_P(
    Table, StoredAsDouble,
    ::testing::Values(
        StoreCase{"TieStaysEven", Parts(0, 0x8000000000000400u), 1.0},
        StoreCase{"AboveTieRoundsUp", Parts(0, 0x8000000000000401u), 1.0 + 0x1p-52},
        StoreCase{"TieGoesUpToEven", Parts(0, 0x8000000000000C00u), 1.0 + 0x1p-51},
        StoreCase{"CarryIntoNextBinade", Parts(0, 0xFFFFFFFFFFFFFC00u), 2.0},
        StoreCase{"NegativeValue", Negative(0, 0xFFFFFFFFFFFFFBFFu), -(2.0 - 0x1p-52)},
        StoreCase{"LargestStaysBelowHalfAStep", Parts(1023, 0xFFFFFFFFFFFFFBFFu), kMaxDouble},
        StoreCase{"ZeroKeepsItsSign", Negative(0, 0), -0.0},
        StoreCase{"SmallestNormal", Parts(-1022, kTop), 0x1p-1022},
        StoreCase{"TieAtSmallestNormal", Parts(-1022, kTop + (1u << 10)), 0x1p-1022},
        StoreCase{"DenormalHalfStepTieGoesToZero", Parts(-1075, kTop), 0.0},
        StoreCase{"NegativeDenormalTieGivesNegativeZero", Negative(-1075, kTop), -0.0},
        StoreCase{"AboveDenormalHalfStep", Parts(-1075, kTop + (std::uint64_t{1} << 38)),
                  0x1p-1074},
        StoreCase{"DenormalTieGoesUpToEven", Parts(-1074, 0xC000000000000000u), 0x1p-1073},
        StoreCase{"QuarterStepIsLost", Parts(-1076, kTop), 0.0},
        StoreCase{"FarBelowDenormals", Parts(-2148, kTop), 0.0},
        StoreCase{"DenormalRoundsOnceFrom64Bits", Parts(-1030, 0xABCDEF0123456789u),
                  0x0.01579bde02469p-1022},
        StoreCase{"LargestDenormalCarriesToNormal", Parts(-1023, 0xFFFFFFFFFFFFF800u), 0x1p-1022}),
    test::CaseName());

TEST(StoredAsDouble, BeyondTheLargestDoubleIsAnOverflow) {
    // Half a step above the largest double: the tie goes to 2^1024.
    EXPECT_EQ(StoreDouble(Parts(1023, 0xFFFFFFFFFFFFFC00u)).fault(), Fault::Overflow);
    EXPECT_EQ(StoreDouble(Negative(1023, 0xFFFFFFFFFFFFFC00u)).fault(), Fault::Overflow);
    // 2^1024 is exact in extended, so the range alone causes this fault and no rounding takes
    // part.
    EXPECT_EQ(StoreDouble(Parts(1024, kTop)).fault(), Fault::Overflow);
    EXPECT_EQ(StoreDouble(Multiply(kMaxDouble, kMaxDouble)).fault(), Fault::Overflow);
    // Finite in extended, with an exponent no double has.
    EXPECT_EQ(StoreDouble(Add(kMaxDouble, kMaxDouble)).fault(), Fault::Overflow);
}

TEST(DivideAndStore, StopsAtTheFaultOfEitherStep) {
    EXPECT_EQ(DivideAndStore(1.0, 0.0).fault(), Fault::DivisionByZero);
    EXPECT_EQ(DivideAndStore(0.0, 0.0).fault(), Fault::InvalidOperation);
    // The division gives about 1e318, which extended holds; the fault arises in the store.
    EXPECT_EQ(DivideAndStore(1e308, 1e-10).fault(), Fault::Overflow);
}

TEST(DivideAndStore, GivesTheNearestDoubleAndUnderflowIsNoFault) {
    const Checked<double> third = DivideAndStore(1.0, 3.0);
    ASSERT_TRUE(third.ok());
    // The extended quotient has 0x2AB in its low 11 bits, under the half of 0x400, so rounding
    // twice still leads to the double that a direct division gives.
    EXPECT_EQ(third.value(), 1.0 / 3.0);

    // About 1e-310 lies under 2^-1022, where a double keeps fewer bits; that loss is accepted and
    // not reported.
    const Checked<double> denormal = DivideAndStore(1e-300, 1e10);
    ASSERT_TRUE(denormal.ok());
    EXPECT_EQ(std::fpclassify(denormal.value()), FP_SUBNORMAL);

    // The quotient is near 2^-1993, far below 2^-1075, which is half the smallest denormal.
    const Checked<double> flushed = DivideAndStore(1e-300, 1e300);
    ASSERT_TRUE(flushed.ok());
    EXPECT_EQ(flushed.value(), 0.0);
}

}  // namespace
}  // namespace skorvik
