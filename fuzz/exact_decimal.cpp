/*
 * Works out in exact GMP arithmetic which decimal digits a double should be written with.
 * MakeDecimalForm finds the decimal exponent, rounds to 18 digits and then cuts, and
 * DecimalForm::Value turns the result back into a rational that can be compared exactly.
 */
#include "exact_decimal.h"

#include <cmath>
#include <cstdlib>

namespace skorvik::fuzz {

mpq_class ExactValue(double value) {
    mpq_class exact(value);  // mpq_set_d is exact
    exact.canonicalize();
    return exact;
}

mpq_class PowerOfTen(long power) {
    mpz_class ten_to;
    mpz_ui_pow_ui(ten_to.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(power)));
    mpq_class result = power >= 0 ? mpq_class(ten_to) : mpq_class(mpz_class(1), ten_to);
    result.canonicalize();
    return result;
}

long DecimalExponent(const mpq_class& magnitude) {
    // A floating estimate first, then exact steps to the right power.
    long exponent = static_cast<long>(std::floor(std::log10(magnitude.get_d()))) + 1;
    while (magnitude >= PowerOfTen(exponent)) ++exponent;
    while (magnitude < PowerOfTen(exponent - 1)) --exponent;
    return exponent;
}

namespace {

mpz_class RoundHalfEven(const mpq_class& value) {
    mpz_class whole;
    // Floor division leaves rest in [0, 1), so one comparison with 1/2 decides the rounding.
    mpz_fdiv_q(whole.get_mpz_t(), value.get_num_mpz_t(), value.get_den_mpz_t());
    const mpq_class rest = value - whole;
    const int against_half = cmp(rest, mpq_class(1, 2));
    if (against_half > 0 || (against_half == 0 && mpz_odd_p(whole.get_mpz_t()))) ++whole;
    return whole;
}

mpz_class TenTo(long power) {
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), 10, static_cast<unsigned long>(power));
    return result;
}

long DigitCount(const mpz_class& whole) { return static_cast<long>(whole.get_str().size()); }

}  // namespace

mpq_class DecimalForm::Value() const {
    mpq_class value = mpq_class(digits) * PowerOfTen(scale);
    return negative ? mpq_class(-value) : value;
}

DecimalForm MakeDecimalForm(double value, long decimals, long limit) {
    DecimalForm form;
    if (value == 0) return form;
    const mpq_class magnitude = abs(ExactValue(value));

    long exponent = DecimalExponent(magnitude);
    mpz_class eighteen = RoundHalfEven(magnitude * PowerOfTen(18 - exponent));
    // Eighteen nines can round up to a nineteenth digit; the same value is then 10^17 with the
    // exponent one higher.
    if (eighteen == TenTo(18)) {
        eighteen = TenTo(17);
        ++exponent;
    }

    // For 0.0625 with 3 decimals the exponent is -1 and cut is 2: 62 is kept, the dropped 5 raises
    // it to 63, and scale is -3.
    const long cut = std::min(exponent + decimals, limit);
    if (cut < 0) return form;
    if (cut >= 18) {
        form.digits = eighteen;
        form.scale = exponent - 18;
    } else {
        mpz_class kept = eighteen / TenTo(18 - cut);
        const mpz_class first_dropped = eighteen / TenTo(17 - cut) % 10;
        if (first_dropped >= 5) ++kept;
        form.digits = kept;
        form.scale = exponent - cut;
    }
    if (form.digits == 0) return DecimalForm{};
    form.negative = value < 0;
    // Counted afresh because rounding up can add a digit: 999.9996 becomes 1000000 x 10^-3, so 7 -
    // 3 = 4.
    form.exponent = DigitCount(form.digits) + form.scale;
    return form;
}

std::string ToString(const mpq_class& value) {
    // Forty significant digits: enough to tell apart any two values that a
    // failure message compares.
    if (value == 0) return "0";
    // abs keeps a minus sign out of the digit string, which follows "0." below.
    const mpf_class approx(abs(value), 256);
    mp_exp_t exp;
    const std::string digits = approx.get_str(exp, 10, 40);
    return std::string(value < 0 ? "-" : "") + "0." + digits + "e" + std::to_string(exp);
}

}  // namespace skorvik::fuzz
