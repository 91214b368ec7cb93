/*
 * Recognizes a 32-bit whole number by matching the entire text against a decimal and then a
 * hexadecimal shape, and passes the captured digits to the matching converter. The shapes cannot
 * both match, since hexadecimal needs a prefix. Decimal digits are checked against a signed range,
 * hexadecimal ones are taken as a bit pattern.
 */
#include "whole_number_grammar.h"

#include <regex>
#include <string>

namespace skorvik::fuzz {

namespace {

// Digits that are all zeros give an empty view, which both converters turn into 0.
std::string_view WithoutLeadingZeros(std::string_view digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view{} : digits.substr(first);
}

// Decimal digits compared as text against the largest magnitude allowed, so
// that no arithmetic can overflow on the way.
std::optional<std::int32_t> DecimalValue(bool negative, std::string_view digits) {
    const std::string_view significant = WithoutLeadingZeros(digits);
    const std::string_view limit = negative ? "2147483648" : "2147483647";
    if (significant.size() > limit.size()) return std::nullopt;
    // At equal length, text order is numeric order: "2147483648" exceeds the positive limit but
    // fits after a minus.
    if (significant.size() == limit.size() && significant > limit) return std::nullopt;
    std::int64_t magnitude = 0;
    for (char c : significant) magnitude = magnitude * 10 + (c - '0');
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::optional<std::int32_t> HexValue(std::string_view digits) {
    const std::string_view significant = WithoutLeadingZeros(digits);
    if (significant.size() > 8) return std::nullopt;
    std::uint32_t bits = 0;
    for (char c : significant) {
        // Setting bit 0x20 folds upper case to lower, so 'F' and 'f' both give 15.
        const int nibble = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
        bits = bits << 4 | static_cast<std::uint32_t>(nibble);
    }
    return static_cast<std::int32_t>(bits);
}

}  // namespace

std::optional<std::int32_t> RecognizeWholeNumber(std::string_view text) {
    static const std::regex decimal(R"(^ *([+-]?)([0-9]+)$)");
    static const std::regex hex(R"(^ *(\$|0[xX]|[xX])([0-9A-Fa-f]+)$)");
    // The matches refer to this string, so it has to outlive them.
    const std::string subject(text);
    std::smatch parts;
    if (std::regex_match(subject, parts, decimal)) {
        return DecimalValue(parts[1].str() == "-", parts[2].str());
    }
    if (std::regex_match(subject, parts, hex)) {
        return HexValue(parts[2].str());
    }
    return std::nullopt;
}

}  // namespace skorvik::fuzz
