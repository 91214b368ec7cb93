#pragma once
// The decimal form a real is written from: a sign, significant digits
// d1 d2 ... dn and an exponent E, the magnitude being 0.d1d2...dn x 10^E.
//
//   123.4 -> "1234", E = 3     1.5 -> "15", E = 1
//   0.5   -> "5",    E = 0     0.004 -> "4", E = -2
//   zero of either sign -> "", E = 0, positive
//
// EighteenDigits takes a finite value (an infinity or NaN gives zero) and
// gives exactly 18 digits (trailing zeros kept): the leading
// digits of the double's exact value, the 18th rounded to nearest with a tie
// going to the even digit. A carry past the first digit gives 1 and zeros
// with E one larger.
//   1 + 2^-18 = 1.000003814697265625 -> "100000381469726562", E = 1 (tie to even)
//
// CutDecimalForm keeps the digits up to position P = E + decimals, but at
// most `significantLimit` (at most 18). A first dropped digit of 5 or more
// adds one at P, carrying leftwards through nines; digits after it play no
// part (half away from zero on the 18 digits). Trailing zeros go. P < 0, or
// nothing left, gives zero with a positive sign and no digits (E kept when the
// digits were rounded away).
//   0.0625, 3 decimals           -> "63",  E = -1
//   999.9996, 3 decimals         -> "1",   E = 4
//   0.0004, 3 decimals           -> zero
//   1e14 + 0.5, no decimal limit, 15 significant -> "100000000000001", E = 15
#include <optional>
#include <string>

namespace skorvik {

struct DecimalForm {
    bool negative = false;
    std::string digits;  // ASCII '0'..'9'; empty for zero
    int exponent = 0;
};

inline constexpr int kDecimalFormDigits = 18;

DecimalForm EighteenDigits(double value);

// The same 18 digits from 128-bit integer arithmetic on the double's exact
// value, where its scale lets the quotient and remainder fit (every value the
// forecasts write but the extremes); empty otherwise. Where the standard
// library has no floating-point to_chars, EighteenDigits uses it first: it
// is several times faster than printf's conversion.
std::optional<DecimalForm> EighteenDigitsByIntegers(double magnitude);

// `decimals` empty means no limit on decimals.
DecimalForm CutDecimalForm(const DecimalForm& eighteen, std::optional<int> decimals,
                           int significantLimit);

inline DecimalForm MakeDecimalForm(double value, std::optional<int> decimals,
                                   int significantLimit) {
    return CutDecimalForm(EighteenDigits(value), decimals, significantLimit);
}

}  // namespace skorvik
