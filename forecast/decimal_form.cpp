#include "forecast/decimal_form.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace skorvik {

DecimalForm EighteenDigits(double value) {
    DecimalForm form;
    if (value == 0.0 || !std::isfinite(value)) return form;
    form.negative = std::signbit(value);
    // to_chars with a precision gives the exactly rounded digits (nearest,
    // tie to even) independent of the C locale: "d.ddddddddddddddddde+XX".
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, kDecimalFormDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    form.digits.reserve(kDecimalFormDigits);
    form.digits.push_back(text[0]);
    form.digits.append(text.substr(2, e - 2));
    int exponent10 = 0;
    std::string_view exponentText = text.substr(e + 1);
    if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent10);
    form.exponent = exponent10 + 1;
    return form;
}

DecimalForm CutDecimalForm(const DecimalForm& eighteen, std::optional<int> decimals,
                           int significantLimit) {
    if (eighteen.digits.empty()) return DecimalForm{};
    int cut = significantLimit;
    if (decimals && eighteen.exponent + *decimals < cut) cut = eighteen.exponent + *decimals;
    if (cut < 0) return DecimalForm{};

    DecimalForm form = eighteen;
    const int available = static_cast<int>(form.digits.size());
    if (cut < available) {
        const bool roundUp = form.digits[static_cast<std::size_t>(cut)] >= '5';
        form.digits.resize(static_cast<std::size_t>(cut));
        if (roundUp) {
            int position = cut - 1;
            while (position >= 0 && form.digits[static_cast<std::size_t>(position)] == '9') {
                form.digits[static_cast<std::size_t>(position)] = '0';
                --position;
            }
            if (position >= 0) {
                ++form.digits[static_cast<std::size_t>(position)];
            } else {
                // Carry out of the first digit: 0.999.. x 10^E becomes 0.1 x 10^(E+1).
                form.digits.assign(1, '1');
                ++form.exponent;
            }
        }
    }
    while (!form.digits.empty() && form.digits.back() == '0') form.digits.pop_back();
    if (form.digits.empty()) form.negative = false;
    return form;
}

}  // namespace skorvik
