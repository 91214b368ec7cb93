#pragma once

#include <string>
#include <string_view>

#include <gmpxx.h>

namespace skorvik::fuzz {

// What the written text of a double must mean, worked out in exact rational
// arithmetic: every double is a finite binary fraction, so no step below
// rounds except where the writing rules say so.
//
// Build the value's first 18 significant digits (the 18th rounded to nearest,
// a tie to even), then cut after position P = min(E + decimals, limit) of the
// form 0.d1d2... x 10^E, half away from zero.
//   DecimalForm(0.0625, 3, 18)  -> 63 x 10^-3      (E 0 -> -1 after the cut)
//   DecimalForm(2.0 / 3, 1000, 15) -> 666666666666667 x 10^-15
//   DecimalForm(999.9996, 3, 18)   -> 1000000 x 10^-3, E 4
struct DecimalForm {
    bool negative = false;  // never set for zero
    mpz_class digits;       // the kept digits as a whole number, 0 for zero
    long scale = 0;         // value = digits x 10^scale
    long exponent = 0;      // E of 0.d1d2... x 10^E after the cut; 0 for zero

    mpq_class Value() const;
};

DecimalForm MakeDecimalForm(double value, long decimals, long limit);

// The double as an exact rational.
mpq_class ExactValue(double value);

// 10^power as an exact rational, for any sign of power.
mpq_class PowerOfTen(long power);

// Decimal exponent E of a non-zero value: 10^(E-1) <= |value| < 10^E.
long DecimalExponent(const mpq_class& magnitude);

std::string ToString(const mpq_class& value);

}  // namespace skorvik::fuzz
