/*
 * Writes a double with three fixed decimals by rebuilding the zeros that the decimal form leaves
 * out. The form is cut first and the layout follows from the cut exponent, so a carry such as
 * 999.9996 to 1000 needs no special handling here. Values that are not finite or have more than 18
 * integer digits go to WriteReal.
 */
#include "forecast/patterned_real_writing.h"

#include <cmath>

#include "forecast/decimal_form.h"
#include "forecast/general_real_writing.h"

namespace skorvik {
namespace {

constexpr int kDecimals = 3;

}  // namespace

std::string WritePatterned(double value, std::string_view separator) {
    if (!std::isfinite(value)) return WriteReal(value, separator);
    const DecimalForm form = MakeDecimalForm(value, kDecimals, kDecimalFormDigits);
    if (form.exponent > kDecimalFormDigits) return WriteReal(value, separator);

    std::string text = form.negative ? "-" : "";
    std::string decimals;
    if (form.digits.empty()) {
        text.push_back('0');
    } else if (form.exponent >= 1) {
        const auto integerDigits = static_cast<std::size_t>(form.exponent);
        std::string integerPart = form.digits.substr(0, integerDigits);
        // Restores dropped integer zeros: 1000 arrives as digit 1 with exponent 4.
        integerPart.append(integerDigits - integerPart.size(), '0');
        text.append(integerPart);
        if (form.digits.size() > integerDigits) decimals = form.digits.substr(integerDigits);
    } else {
        text.push_back('0');
        // A negative exponent counts the zeros after the separator: 0.0625 is cut to digits 63
        // with exponent -1, giving 063.
        decimals.assign(static_cast<std::size_t>(-form.exponent), '0');
        decimals.append(form.digits);
    }
    // The cut leaves at most three decimals; a zero has none, so this always
    // writes exactly three.
    decimals.resize(kDecimals, '0');
    text.append(separator);
    text.append(decimals);
    return text;
}

}  // namespace skorvik
