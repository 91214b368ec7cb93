/*
 * Judges a written real in fixed steps: the expected decimal form of the double picks a layout, a
 * regular expression for that layout splits the text into a WrittenReal, then digit count, sign
 * and value are compared. The first problem found is returned, so later steps can rely on the
 * earlier ones. Values are compared as exact rationals, which keeps the comparison free of
 * rounding of its own. The patterned check hands large values over to the general one.
 */
#include "real_text_check.h"

#include <cstdio>
#include <optional>
#include <regex>

#include "exact_decimal.h"

namespace skorvik::fuzz {

namespace {

// A written real read back. The separator is first replaced by 'S', a letter
// that no right text contains, so that one set of patterns serves every
// separator.
struct WrittenReal {
    bool minus = false;
    bool exponent_layout = false;
    std::string integer_part;  // plain layout: digits before the separator
    std::string mantissa;      // all digits written before any exponent
    long decimals = 0;         // digits written after the separator
    long exponent = 0;         // the number after "E", 0 in plain layout
    long significant = 0;      // digits from the first to the last non-zero one

    // Takes all digits as one integer and scales it: "1.25E3" gives 125 * 10^(3 - 2) = 1250. Base
    // 10 is explicit because a mantissa such as "0062", from "0.062", would otherwise be read as
    // octal.
    mpq_class Value() const {
        mpq_class value = mpq_class(mpz_class(mantissa.empty() ? "0" : mantissa, 10)) *
                          PowerOfTen(exponent - decimals);
        return minus ? mpq_class(-value) : value;
    }
    // The power of ten of the last written digit: -3 for "0.062", 1 for "1.25E3".
    long LastDigitExponent() const { return exponent - decimals; }
};

std::optional<std::string> Normalized(std::string_view text, std::string_view separator) {
    // An 'S' already in the text would pass for a separator, and an empty separator would match
    // without moving i, so the loop would never end.
    if (text.find('S') != std::string_view::npos || separator.empty()) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i, separator.size()) == separator) {
            out += 'S';
            i += separator.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

// `shape` must capture sign, whole digits and fraction as groups 1 to 3; an exponent, if the
// layout has one, is group 4.
std::optional<WrittenReal> ReadWritten(std::string_view text, std::string_view separator,
                                       const std::regex& shape) {
    const auto normal = Normalized(text, separator);
    if (!normal) return std::nullopt;
    // The matches point into *normal, which must stay alive while they are read.
    std::smatch parts;
    if (!std::regex_match(*normal, parts, shape)) return std::nullopt;
    WrittenReal written;
    written.minus = parts[1].matched && parts[1].length() > 0;
    written.integer_part = parts[2].str();
    const std::string fraction = parts[3].matched ? parts[3].str() : std::string{};
    written.mantissa = written.integer_part + fraction;
    written.decimals = static_cast<long>(fraction.size());
    if (parts.size() > 4 && parts[4].matched) {
        written.exponent_layout = true;
        if (parts[4].length() > 6) return std::nullopt;  // far beyond any double
        written.exponent = std::stol(parts[4].str());
    }
    // Zeros at either end do not count: "10.500" has the mantissa "10500" and 3 significant
    // digits; a mantissa of zeros has none.
    const auto first = written.mantissa.find_first_not_of('0');
    const auto last = written.mantissa.find_last_not_of('0');
    written.significant = first == std::string::npos ? 0 : static_cast<long>(last - first + 1);
    return written;
}

std::string Describe(std::string_view what, double value, std::string_view text) {
    char shown[64];
    std::snprintf(shown, sizeof shown, "%.17g (%a)", value, value);
    return std::string(what) + ": " + shown + " written \"" + std::string(text) + "\"";
}

// Closeness and exact value, shared by both rules.
std::string ValueProblem(double value, std::string_view text, const WrittenReal& written,
                         const DecimalForm& expected) {
    const mpq_class exact = ExactValue(value);
    const mpq_class read = written.Value();
    // Zero has no leading digit to measure a tolerance from, so only the exact comparison below
    // applies to it.
    if (value != 0) {
        const long magnitude_exponent = DecimalExponent(abs(exact));
        const mpq_class allowed =
            PowerOfTen(written.LastDigitExponent()) / 2 + PowerOfTen(magnitude_exponent - 18) / 2;
        if (abs(read - exact) > allowed) {
            return Describe("the text is further than half a unit of its last digit from the value",
                            value, text) +
                   ", reads " + ToString(read);
        }
    }
    // Closeness alone cannot settle ties: 0.0625 written "0.062" is exactly half a unit off and
    // passes above, but is refused here.
    if (read != expected.Value()) {
        return Describe("the text does not round the 18 digits as the rule does", value, text) +
               ", reads " + ToString(read) + ", should read " + ToString(expected.Value());
    }
    return {};
}

}  // namespace

std::string GeneralTextProblem(double value, std::string_view separator, std::string_view text) {
    // The fraction must end in a non-zero digit, so "1.50" and a bare trailing separator both fail
    // as layout problems.
    static const std::regex plain(R"(^(-?)(0|[1-9][0-9]*)(?:S([0-9]*[1-9]))?$)");
    static const std::regex scientific(R"(^(-?)([1-9])(?:S([0-9]*[1-9]))?E(-?[1-9][0-9]*)$)");

    const DecimalForm expected = MakeDecimalForm(value, 100000, 15);
    if (expected.digits == 0) {
        return text == "0" ? std::string{} : Describe("zero is not written \"0\"", value, text);
    }
    // The exponent counts digits before the separator: 1e15 has 16 and needs exponent layout,
    // while 0.0001 has -3 and stays plain.
    const bool wants_exponent = expected.exponent > 15 || expected.exponent < -3;
    const auto written = ReadWritten(text, separator, wants_exponent ? scientific : plain);
    if (!written) {
        return Describe(wants_exponent ? "the text is not in exponent layout"
                                       : "the text is not in plain layout",
                        value, text);
    }
    if (written->significant > 15) {
        return Describe("the text has more than 15 significant digits", value, text);
    }
    if (written->minus != (value < 0)) {
        return Describe("the sign of the text is not that of the value", value, text);
    }
    return ValueProblem(value, text, *written, expected);
}

std::string PatternedTextProblem(double value, std::string_view separator, std::string_view text,
                                 std::string_view general_text) {
    static const std::regex pattern(R"(^(-?)(0|[1-9][0-9]*)S([0-9]{3})$)");

    const DecimalForm expected = MakeDecimalForm(value, 3, 18);
    if (expected.exponent > 18) {
        if (text != general_text) {
            return Describe("from 10^18 on the pattern does not write as the general rule", value,
                            text) +
                   ", the general rule wrote \"" + std::string(general_text) + "\"";
        }
        // Equal texts could share the same mistake, so the text still has to pass the general
        // check.
        return GeneralTextProblem(value, separator, text);
    }
    const auto written = ReadWritten(text, separator, pattern);
    if (!written) {
        return Describe("the text is not whole digits, separator and three decimals", value, text);
    }
    if (written->significant > 18) {
        return Describe("the text has more than 18 significant digits", value, text);
    }
    const bool wants_minus = expected.negative;  // a value cut to zero has no sign
    if (written->minus != wants_minus) {
        return Describe("the sign of the text is wrong", value, text);
    }
    return ValueProblem(value, text, *written, expected);
}

}  // namespace skorvik::fuzz
