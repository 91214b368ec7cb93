// The 18 leading digits of the decimal form, checked against MPFR's exact
// conversion (round to nearest, tie to even) on many doubles.
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <mpfr.h>

#include "forecast/decimal_form.h"

namespace skorvik {
namespace {

struct ReferenceDigits {
    std::string digits;
    int exponent;
};

ReferenceDigits MpfrEighteenDigits(double magnitude) {
    mpfr_t value;
    mpfr_init2(value, 53);
    mpfr_set_d(value, magnitude, MPFR_RNDN);
    mpfr_exp_t exponent = 0;
    char* text = mpfr_get_str(nullptr, &exponent, 10, kDecimalFormDigits, value, MPFR_RNDN);
    ReferenceDigits result{text, static_cast<int>(exponent)};
    mpfr_free_str(text);
    mpfr_clear(value);
    return result;
}

// Whether the engine's digits of value are MPFR's. The loops below assert it
// value by value, so they stop at the first difference, which names the value
// in hex: the bits that reproduce it.
::testing::AssertionResult SameAsMpfr(double value) {
    const DecimalForm form = EighteenDigits(value);
    const ReferenceDigits reference = MpfrEighteenDigits(std::fabs(value));
    if (form.digits == reference.digits && form.exponent == reference.exponent &&
        form.negative == std::signbit(value)) {
        return ::testing::AssertionSuccess();
    }
    // AssertionResult streams each value into a fresh stream, so the value
    // is written in hex here.
    std::ostringstream problem;
    problem << std::hexfloat << value << ": digits \"" << form.digits << "\" exponent "
            << form.exponent << (form.negative ? " negative" : " not negative") << ", MPFR \""
            << reference.digits << "\" exponent " << reference.exponent
            << (std::signbit(value) ? " negative" : " not negative");
    return ::testing::AssertionFailure() << problem.str();
}

TEST(EighteenDigitsAgainstMpfr, RandomBitPatternsOverTheWholeRange) {
    std::mt19937_64 random(20261215);
    int checked = 0;
    while (checked < 200000) {
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value) || value == 0.0) continue;
        ASSERT_TRUE(SameAsMpfr(value));
        ++checked;
    }
}

// Odd multiples of 2^-(19 - k) in [10^(k-1), 10^k) have exactly 19
// significant digits ending in 5: the 18th digit is an exact tie.
TEST(EighteenDigitsAgainstMpfr, ExactTiesAtTheEighteenthDigit) {
    std::mt19937_64 random(7);
    for (int integerDigits = 1; integerDigits <= 14; ++integerDigits) {
        const double scale = std::ldexp(1.0, 19 - integerDigits);
        const double low = std::pow(10.0, integerDigits - 1) * scale;
        const double high = std::pow(10.0, integerDigits) * scale;
        std::uniform_int_distribution<std::int64_t> pick(static_cast<std::int64_t>(low),
                                                         static_cast<std::int64_t>(high) - 1);
        for (int i = 0; i < 2000; ++i) {
            const std::int64_t odd = pick(random) | 1;
            ASSERT_TRUE(SameAsMpfr(static_cast<double>(odd) / scale));
            ASSERT_TRUE(SameAsMpfr(-static_cast<double>(odd) / scale));
        }
    }
}

TEST(EighteenDigitsAgainstMpfr, ValuesTheReportsShow) {
    std::vector<double> values{0.675,
                               2.842857142857143,
                               0.3942857142857143,
                               1.0 / 3.0,
                               0.0625,
                               999.9996,
                               1e14 + 0.5,
                               1e15,
                               1e18,
                               9223372036854775808.0};
    for (int numerator = -200; numerator <= 200; ++numerator) {
        for (int denominator = 1; denominator <= 60; ++denominator) {
            values.push_back(static_cast<double>(numerator) / denominator);
        }
    }
    for (const double value : values) {
        if (value == 0.0) continue;
        ASSERT_TRUE(SameAsMpfr(value));
    }
}

}  // namespace
}  // namespace skorvik
