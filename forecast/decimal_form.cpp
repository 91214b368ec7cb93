#include "forecast/decimal_form.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace skorvik {
namespace {

// The value in scientific form with kDecimalFormDigits significant digits,
// exactly rounded (nearest, tie to even): "d.ddddddddddddddddde+XX".
std::string_view ScientificText(double magnitude, char* buffer, std::size_t size) {
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
    // libc++ before 14 has no floating-point to_chars. printf's conversion
    // is exact as well; only its point may follow the C locale, and the
    // caller skips that character.
    const int length = std::snprintf(buffer, size, "%.*e", kDecimalFormDigits - 1, magnitude);
    return std::string_view(buffer, static_cast<std::size_t>(length));
#else
    const auto result = std::to_chars(buffer, buffer + size, magnitude,
                                      std::chars_format::scientific, kDecimalFormDigits - 1);
    return std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer));
#endif
}

}  // namespace

DecimalForm EighteenDigits(double value) {
    DecimalForm form;
    if (value == 0.0 || !std::isfinite(value)) return form;
    form.negative = std::signbit(value);
    char buffer[64];
    const std::string_view text = ScientificText(std::fabs(value), buffer, sizeof buffer);
    const std::size_t e = text.find('e');
    form.digits.reserve(kDecimalFormDigits);
    // Every digit before the exponent: the point between the first and the
    // second is skipped whatever character the C library put there.
    for (const char c : text.substr(0, e)) {
        if (c >= '0' && c <= '9') form.digits.push_back(c);
    }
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
