// The extended operations held against the x87 unit, operation by operation,
// on millions of random operands: the unit is the judge of what a 64-bit
// significand and rounding to nearest give. Only where long double is the x87
// format (x86 with GCC or Clang, mingw-w64 included); elsewhere these tests
// are skipped and the hand-made tables and the MPFR reference remain.
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include <gtest/gtest.h>

#include "forecast/extended.h"
#include "forecast/model.h"
#include "forecast/rounding.h"

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__) && LDBL_MANT_DIG == 64
#define SKORVIK_X87_JUDGE 1
#endif

namespace skorvik {
namespace {

#ifdef SKORVIK_X87_JUDGE

std::uint16_t X87ControlWord() {
    std::uint16_t word;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

// Precision control (bits 8-9) at 64 bits and rounding control (bits 10-11)
// to nearest; anything else makes the unit a false judge.
::testing::AssertionResult JudgeIsSound() {
    const std::uint16_t word = X87ControlWord();
    if (((word >> 8) & 3) == 3 && ((word >> 10) & 3) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the x87 control word is 0x" << std::hex << word
           << ": it must compute with a 64-bit significand and round to nearest";
}

long double ToX87(const Extended& x) {
    long double result = 0.0L;
    if (x.isZero()) return x.negative() ? -0.0L : 0.0L;
    const std::uint64_t significand = x.significand();
    const std::uint16_t signAndExponent =
        static_cast<std::uint16_t>((x.negative() ? 0x8000 : 0) | (x.exponent() + 16383));
    std::memcpy(&result, &significand, 8);
    std::memcpy(reinterpret_cast<char*>(&result) + 8, &signAndExponent, 2);
    return result;
}

// The x87 value as an Extended, or false for an infinity or a NaN.
bool FromX87(long double value, Extended* out) {
    if (!std::isfinite(value)) return false;
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, &value, 8);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + 8, 2);
    const bool negative = (signAndExponent & 0x8000) != 0;
    *out = Extended::FromParts(negative, (signAndExponent & 0x7FFF) - 16383, significand);
    return true;
}

std::uint64_t Bits(double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

// Operands that reach the corners: any bit pattern, denormals, zeros, small
// whole numbers and fractions, and neighbours of an earlier operand so that
// sums cancel and the 65th bit of a sum is often a tie.
class Operands {
public:
    explicit Operands(std::uint64_t seed) : random_(seed) {}

    double Next(double previous) {
        switch (random_() % 8) {
            case 0: {
                double d;
                do {
                    const std::uint64_t bits = random_();
                    std::memcpy(&d, &bits, sizeof d);
                } while (!std::isfinite(d));
                return d;
            }
            case 1: {  // a denormal, sometimes a zero
                const std::uint64_t bits = (random_() & 0x800FFFFFFFFFFFFFu) >> (random_() % 53);
                double d;
                std::memcpy(&d, &bits, sizeof d);
                return random_() % 8 == 0 ? (random_() % 2 ? -0.0 : 0.0) : d;
            }
            case 2:  // whole numbers, goals and games
                return static_cast<double>(static_cast<std::int64_t>(random_() % 2001) - 1000);
            case 3:  // ratios like a scoring rate
                return static_cast<double>(random_() % 400) /
                       static_cast<double>(1 + random_() % 60);
            case 4: {  // a neighbour of the previous operand, a few steps away
                const std::int64_t steps = static_cast<std::int64_t>(random_() % 9) - 4;
                std::uint64_t bits = Bits(previous) + static_cast<std::uint64_t>(steps);
                double d;
                std::memcpy(&d, &bits, sizeof d);
                return std::isfinite(d) ? (random_() % 2 ? -d : d) : previous;
            }
            case 5:  // the previous operand scaled down by 11 to 70 places: the
                     // added bits fall around the 64th
                return std::ldexp(previous, -static_cast<int>(11 + random_() % 60)) *
                       (random_() % 2 ? 1.0 : -1.0);
            default: {  // a moderate random magnitude
                const double unit = static_cast<double>(random_() >> 11) * 0x1p-53;
                return std::ldexp(unit, static_cast<int>(random_() % 80) - 40) *
                       (random_() % 2 ? 1.0 : -1.0);
            }
        }
    }

    Extended Constant() {
        static constexpr Extended kConstants[] = {kExtendedPoint2, kExtended1_14, kExtended1_16,
                                                  kExtended1_18, kExtended1_19};
        return kConstants[random_() % 5];
    }

    std::uint64_t Bits64() { return random_(); }

private:
    std::mt19937_64 random_;
};

enum class Op { Add, Subtract, Multiply, Divide };

// One operation both ways. A result is also the next operand; a zero divisor
// sets *faulted when both stop with the same fault.
::testing::AssertionResult Agree(Op op, const Extended& a, const Extended& b, Extended* result,
                                 bool* faulted) {
    *faulted = false;
    const long double x = ToX87(a);
    const long double y = ToX87(b);
    long double judged = 0;
    Checked<Extended> ours = Extended();
    switch (op) {
        case Op::Add:
            judged = x + y;
            ours = Add(a, b);
            break;
        case Op::Subtract:
            judged = x - y;
            ours = Subtract(a, b);
            break;
        case Op::Multiply:
            judged = x * y;
            ours = Multiply(a, b);
            break;
        case Op::Divide:
            judged = x / y;
            ours = Divide(a, b);
            break;
    }
    Extended expected;
    if (!FromX87(judged, &expected)) {
        // Operands from doubles overflow no extended result, so an infinity
        // or a NaN is a division by zero or 0 / 0.
        const Fault fault = std::isnan(judged) ? Fault::InvalidOperation : Fault::DivisionByZero;
        if (!ours.ok() && ours.fault() == fault) {
            *faulted = true;
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "op " << static_cast<int>(op) << " on " << static_cast<double>(x) << ", "
               << static_cast<double>(y) << ": x87 gives " << static_cast<double>(judged);
    }
    if (!ours.ok() || !(ours.value() == expected)) {
        return ::testing::AssertionFailure()
               << "op " << static_cast<int>(op) << std::hexfloat << " on " << x << ", " << y
               << ": x87 gives " << judged << ", the engine "
               << (ours.ok() ? ToX87(ours.value()) : -1.0L);
    }
    *result = expected;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult StoresAgree(const Extended& value) {
    const double judged = static_cast<double>(ToX87(value));
    const Checked<double> ours = StoreDouble(value);
    if (std::isinf(judged)) {
        if (!ours.ok() && ours.fault() == Fault::Overflow) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << std::hexfloat << "storing " << ToX87(value)
                                             << ": x87 overflows, the engine does not";
    }
    if (ours.ok() && Bits(ours.value()) == Bits(judged)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << std::hexfloat << "storing " << ToX87(value) << ": x87 gives " << judged
           << ", the engine " << (ours.ok() ? ours.value() : -1.0);
}

constexpr long kPairs = 2'000'000;

TEST(ExtendedAgainstX87, ControlWordIsAt64BitsToNearest) { ASSERT_TRUE(JudgeIsSound()); }

// Each pair through all four operations; each result then once more through
// an operation with a double or a constant (the model chains up to three),
// and every result stored as a double.
TEST(ExtendedAgainstX87, OperationsAndStoresOnRandomOperands) {
    ASSERT_TRUE(JudgeIsSound());
    Operands operands(20261215);
    double a = 1.0;
    long faults = 0;
    long compared = 0;
    for (long i = 0; i < kPairs; ++i) {
        a = operands.Next(a);
        const double b = operands.Next(a);
        const Extended third =
            operands.Bits64() % 4 == 0 ? operands.Constant() : Extended(operands.Next(b));
        for (Op op : {Op::Add, Op::Subtract, Op::Multiply, Op::Divide}) {
            Extended first;
            bool faulted;
            ASSERT_TRUE(Agree(op, a, b, &first, &faulted));
            if (faulted) {
                ++faults;
                continue;
            }
            ++compared;
            ASSERT_TRUE(StoresAgree(first));
            const Op next = static_cast<Op>(operands.Bits64() % 4);
            Extended second;
            ASSERT_TRUE(Agree(next, first, third, &second, &faulted));
            if (faulted) {
                ++faults;
                continue;
            }
            ++compared;
            ASSERT_TRUE(StoresAgree(second));
        }
    }
    ASSERT_TRUE(JudgeIsSound());
    RecordProperty("compared", std::to_string(compared));
    std::printf("x87 agreed on %ld operations and their stores, %ld zero divisors\n", compared,
                faults);
    EXPECT_GT(faults, 0);
}

// Whole numbers in and out: exact conversion of any 64-bit number, and the
// rounding rule against the unit's own rounding (FISTP), invalid included.
TEST(ExtendedAgainstX87, WholeNumbersAndRounding) {
    ASSERT_TRUE(JudgeIsSound());
    Operands operands(42);
    long rounded = 0;
    for (long i = 0; i < kPairs / 2; ++i) {
        const auto whole = static_cast<std::int64_t>(operands.Bits64() >> (operands.Bits64() % 64));
        Extended converted;
        ASSERT_TRUE(FromX87(static_cast<long double>(whole), &converted));
        ASSERT_EQ(Extended(whole), converted) << whole;

        // Values near and beyond the 64-bit range and near ties.
        const int scale = static_cast<int>(operands.Bits64() % 70) - 4;
        const Extended value = Extended::FromParts(operands.Bits64() % 2 == 0, scale,
                                                   operands.Bits64() | (std::uint64_t{1} << 63));
        const Extended nearTie = Add(static_cast<double>(whole % 1000000), 0.5);
        for (const Extended& x :
             {value, nearTie, Add(nearTie, 0x1p-40), Subtract(nearTie, 0x1p-44)}) {
            std::feclearexcept(FE_ALL_EXCEPT);
            const long long judged = std::llrint(ToX87(x));
            const bool invalid = std::fetestexcept(FE_INVALID) != 0;
            const Checked<std::int64_t> ours = RoundToNearest(x);
            ASSERT_EQ(ours.ok(), !invalid) << std::hexfloat << ToX87(x);
            if (ours.ok()) {
                ASSERT_EQ(ours.value(), judged) << std::hexfloat << ToX87(x);
                ++rounded;
            }
        }
    }
    ASSERT_TRUE(JudgeIsSound());
    EXPECT_GT(rounded, kPairs);
}

#else

TEST(ExtendedAgainstX87, SkippedWithoutX87) {
    GTEST_SKIP() << "long double is not the x87 format here: the operations are checked by the "
                    "tables and against MPFR only";
}

#endif

}  // namespace
}  // namespace skorvik
