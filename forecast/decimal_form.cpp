#include "forecast/decimal_form.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "forecast/checked_product.h"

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

using Wide = Uint128;

constexpr std::array<Wide, 56> kPowersOfFive = [] {
    std::array<Wide, 56> powers{};
    Wide power = 1;
    for (Wide& entry : powers) {
        entry = power;
        power *= 5;
    }
    return powers;
}();

constexpr Wide PowerOfTen(int exponent) {
    Wide power = 1;
    while (exponent-- > 0) power *= 10;
    return power;
}

}  // namespace

std::optional<DecimalForm> EighteenDigitsByIntegers(double magnitude) {
    if (!(magnitude > 0.0) || !std::isfinite(magnitude)) return std::nullopt;
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);
    // magnitude = mantissa x 2^shift exactly, the mantissa below 2^53.
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = binaryExponent - 53;
    constexpr Wide lowest = PowerOfTen(kDecimalFormDigits - 1);
    constexpr Wide beyond = PowerOfTen(kDecimalFormDigits);
    // The decimal exponent P with 10^P <= magnitude < 10^(P+1); the logarithm
    // may miss it by one near a power of ten, which the quotient shows.
    int decimalExponent = static_cast<int>(std::floor(std::log10(magnitude)));
    for (int attempt = 0; attempt < 3; ++attempt) {
        // quotient = magnitude / 10^scale = mantissa x 2^(shift - scale) / 5^scale,
        // 18 digits when P is right.
        const int scale = decimalExponent - (kDecimalFormDigits - 1);
        const int twos = shift - scale;
        if (std::abs(scale) >= static_cast<int>(kPowersOfFive.size()) || std::abs(twos) > 126) {
            return std::nullopt;
        }
        const Wide fives = kPowersOfFive[static_cast<std::size_t>(std::abs(scale))];
        Wide numerator = mantissa;
        Wide denominator = 1;
        if (!MultiplyWithin(scale < 0 ? numerator : denominator, fives)) return std::nullopt;
        if (!MultiplyWithin(twos > 0 ? numerator : denominator, Wide{1} << std::abs(twos))) {
            return std::nullopt;
        }
        Wide quotient = 0;
        Wide remainder = 0;
        if (scale <= 0) {
            // A power of two below: a shift, far cheaper than a division
            // where 128-bit arithmetic is done in software (WebAssembly).
            const int bits = twos < 0 ? -twos : 0;
            quotient = numerator >> bits;
            remainder = numerator & ((Wide{1} << bits) - 1);
        } else {
            quotient = numerator / denominator;
            remainder = numerator % denominator;
        }
        if (quotient < lowest) {
            --decimalExponent;
            continue;
        }
        if (quotient >= beyond) {
            ++decimalExponent;
            continue;
        }
        // Nearest, a tie to the even digit. The denominator is below 2^127,
        // so twice the remainder fits.
        const Wide twice = remainder << 1;
        if (twice > denominator || (twice == denominator && (quotient & 1) != 0)) ++quotient;
        if (quotient == beyond) {
            quotient = lowest;
            ++decimalExponent;
        }
        DecimalForm form;
        form.digits.assign(static_cast<std::size_t>(kDecimalFormDigits), '0');
        auto whole = static_cast<std::uint64_t>(quotient);
        for (int position = kDecimalFormDigits - 1; position >= 0; --position) {
            form.digits[static_cast<std::size_t>(position)] = static_cast<char>('0' + whole % 10);
            whole /= 10;
        }
        form.exponent = decimalExponent + 1;
        return form;
    }
    return std::nullopt;
}

DecimalForm EighteenDigits(double value) {
    DecimalForm form;
    if (value == 0.0 || !std::isfinite(value)) return form;
    form.negative = std::signbit(value);
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
    if (auto exact = EighteenDigitsByIntegers(std::fabs(value))) {
        exact->negative = form.negative;
        return *exact;
    }
#endif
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
