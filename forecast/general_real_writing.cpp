/*
 * Splits a double into decimal digits and an exponent, then picks one of three layouts by the
 * exponent alone. The form reads as 0.d1d2... times ten to the exponent, so 123.4 is digits 1234
 * with exponent 3. WriteReal answers non-finite values and zero first, so the layouts can rely on
 * having a first digit. They write the magnitude; the sign is already in the text.
 */
#include "forecast/general_real_writing.h"

#include <cmath>

#include "forecast/decimal_form.h"
#include "forecast/whole_number_writing.h"

namespace skorvik {
namespace {

constexpr int kSignificantDigits = 15;

// The exponent drops by one because d1 moves in front of the separator: 0.000015 has digits 15 and
// exponent -4, giving 1.5E-5.
std::string ExponentLayout(const DecimalForm& form, std::string_view separator) {
    std::string text(1, form.digits[0]);
    if (form.digits.size() > 1) {
        text.append(separator);
        text.append(form.digits, 1);
    }
    text.push_back('E');
    text.append(WriteWholeNumber(static_cast<std::int64_t>(form.exponent) - 1));
    return text;
}

std::string PlainLayout(const DecimalForm& form, std::string_view separator) {
    const auto integerDigits = static_cast<std::size_t>(form.exponent);
    std::string text = form.digits.substr(0, integerDigits);
    // Trailing zeros were dropped from the digits, so 1200 arrives as 12 with exponent 4 and needs
    // two back.
    if (text.size() < integerDigits) text.append(integerDigits - text.size(), '0');
    if (form.digits.size() > integerDigits) {
        text.append(separator);
        text.append(form.digits, integerDigits);
    }
    return text;
}

std::string SmallLayout(const DecimalForm& form, std::string_view separator) {
    std::string text = "0";
    text.append(separator);
    text.append(static_cast<std::size_t>(-form.exponent), '0');
    text.append(form.digits);
    return text;
}

}  // namespace

std::string WriteReal(double value, std::string_view separator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    const DecimalForm form = MakeDecimalForm(value, std::nullopt, kSignificantDigits);
    if (form.digits.empty()) return "0";
    std::string text = form.negative ? "-" : "";
    if (form.exponent > kSignificantDigits || form.exponent < -3) {
        text.append(ExponentLayout(form, separator));
    } else if (form.exponent >= 1) {
        text.append(PlainLayout(form, separator));
    } else {
        text.append(SmallLayout(form, separator));
    }
    return text;
}

}  // namespace skorvik
