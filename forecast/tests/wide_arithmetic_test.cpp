#include "forecast/wide_arithmetic.h"

#include <cstdint>
#include <random>

#include <gtest/gtest.h>

namespace skorvik {
namespace {

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

struct ProductCase {
    std::uint64_t a;
    std::uint64_t b;
    Wide expected;
};

TEST(WideArithmetic, ProductsOfKnownValues) {
    const ProductCase cases[] = {
        {0, kAllOnes, {0, 0}},
        {std::uint64_t{1} << 63, 6, {3, 0}},
        {kAllOnes, kAllOnes, {kAllOnes - 1, 1}},  // (2^64 - 1)^2
        {0xFFFFFFFFu, 0xFFFFFFFFu, {0, 0xFFFFFFFE00000001u}},
        {0x100000000u, 0x100000000u, {1, 0}},
    };
    for (const ProductCase& c : cases) {
        for (const Wide product : {MultiplyWide(c.a, c.b), PortableMultiplyWide(c.a, c.b)}) {
            EXPECT_EQ(product.hi, c.expected.hi) << c.a << " x " << c.b;
            EXPECT_EQ(product.lo, c.expected.lo) << c.a << " x " << c.b;
        }
    }
}

struct QuotientCase {
    Wide numerator;
    std::uint64_t divisor;
    WideQuotient expected;
};

TEST(WideArithmetic, QuotientsOfKnownValues) {
    const QuotientCase cases[] = {
        {{1, 0}, 3, {0x5555555555555555u, 1}},
        {{0, 7}, 2, {3, 1}},
        {{kAllOnes - 1, 1}, kAllOnes, {kAllOnes, 0}},  // (2^64 - 1)^2 / (2^64 - 1)
        {{kAllOnes - 1, kAllOnes}, kAllOnes, {kAllOnes, kAllOnes - 1}},
        // A divisor whose top half is small makes the first digit estimate
        // too large; the correction has to run.
        {{0x7FFFFFFF, 0xFFFFFFFFFFFFFFFFu}, 0x80000000FFFFFFFFu, {0xFFFFFFFEu, 0x2FFFFFFFDu}},
        {{0x80000000FFFFFFFEu, 0x123456789u},
         0x80000000FFFFFFFFu,
         {0xFFFFFFFFFFFFFFFEu, 0x323456787u}},
    };
    for (const QuotientCase& c : cases) {
        for (const WideQuotient q :
             {DivideWide(c.numerator, c.divisor), PortableDivideWide(c.numerator, c.divisor)}) {
            EXPECT_EQ(q.quotient, c.expected.quotient) << c.divisor;
            EXPECT_EQ(q.remainder, c.expected.remainder) << c.divisor;
        }
    }
}

// The portable versions against the identity they must satisfy, on random
// operands of every size; where the compiler has a 128-bit type this also
// holds them against it, since MultiplyWide and DivideWide then use it.
TEST(WideArithmetic, PortableVersionsAgreeOnRandomOperands) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t a = random() >> (random() % 64);
        const std::uint64_t b = random() >> (random() % 64);
        const Wide portable = PortableMultiplyWide(a, b);
        const Wide native = MultiplyWide(a, b);
        ASSERT_EQ(portable.hi, native.hi) << a << " x " << b;
        ASSERT_EQ(portable.lo, native.lo) << a << " x " << b;

        const std::uint64_t divisor = b == 0 ? 1 : b;
        const Wide numerator{a % divisor, random()};
        const WideQuotient q = PortableDivideWide(numerator, divisor);
        const WideQuotient nq = DivideWide(numerator, divisor);
        ASSERT_EQ(q.quotient, nq.quotient);
        ASSERT_EQ(q.remainder, nq.remainder);
        // quotient x divisor + remainder gives the numerator back.
        ASSERT_LT(q.remainder, divisor);
        const Wide back = PortableMultiplyWide(q.quotient, divisor);
        const std::uint64_t lo = back.lo + q.remainder;
        const std::uint64_t hi = back.hi + (lo < back.lo ? 1 : 0);
        ASSERT_EQ(hi, numerator.hi);
        ASSERT_EQ(lo, numerator.lo);
    }
}

}  // namespace
}  // namespace skorvik
