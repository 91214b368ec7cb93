/*
 * Holds the guarded 128-bit multiplication to its rule on operand widths, and pins the width count
 * that the rule rests on, from 0 up to 128 bits.
 */
#include "forecast/checked_product.h"

#include <gtest/gtest.h>

namespace skorvik {
namespace {

constexpr Uint128 kOne = 1;

struct ProductCase {
    Uint128 value;
    Uint128 factor;
    bool fits;
};

// Widths adding up to 127 fit; 128 is refused even where the product would
// still have fitted, as the guard cannot tell without multiplying.
TEST(MultiplyWithin, TakesTheProductOnlyWhereItSurelyFits) {
    // The complement is taken in 64 bits and then widened, so the width is 64, not 128.
    const Uint128 allOnes64 = ~std::uint64_t{0};
    const ProductCase cases[] = {
        {kOne << 62, kOne << 63, true},    {allOnes64, (kOne << 63) - 1, true},
        {(kOne << 125) + 12345, 1, true},  {kOne << 63, kOne << 63, false},
        {allOnes64, kOne << 63, false},    {(kOne << 126) + 12345, 1, false},
        {~Uint128{0}, ~Uint128{0}, false}, {allOnes64, allOnes64, false},
    };
    for (const ProductCase& row : cases) {
        Uint128 value = row.value;
        EXPECT_EQ(MultiplyWithin(value, row.factor), row.fits)
            << "widths " << BitWidth(row.value) << " and " << BitWidth(row.factor);
        // A refusal must leave value as it was. The product is formed here only for rows that fit,
        // where it cannot wrap.
        EXPECT_TRUE(value == (row.fits ? row.value * row.factor : row.value))
            << "widths " << BitWidth(row.value) << " and " << BitWidth(row.factor);
    }
}

TEST(MultiplyWithin, BitWidthCountsUpToTheHighestSetBit) {
    EXPECT_EQ(BitWidth(0), 0);
    EXPECT_EQ(BitWidth(1), 1);
    EXPECT_EQ(BitWidth(kOne << 63), 64);
    EXPECT_EQ(BitWidth(kOne << 64), 65);
    EXPECT_EQ(BitWidth(~Uint128{0}), 128);
}

}  // namespace
}  // namespace skorvik
