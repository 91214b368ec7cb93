/*
 * Reads a whole 32-bit number from text, or gives nullopt. ReadWholeNumber drops leading spaces,
 * then lets the prefix choose between the hexadecimal and the decimal reader. Each reader must
 * consume every remaining character, so anything stray rejects the whole text.
 */
#include "forecast/whole_number_reading.h"

namespace skorvik {
namespace {

constexpr std::int64_t kLowest = -2147483648LL;
constexpr std::int64_t kHighest = 2147483647LL;

int HexDigitValue(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // -1 marks a non-digit, which no real digit value can equal.
    return -1;
}

bool IsDecimalDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// Length of the hexadecimal prefix at the start of `text`, 0 when there is none.
std::size_t HexPrefixLength(std::string_view text) noexcept {
    if (text.empty()) return 0;
    if (text[0] == '$' || text[0] == 'x' || text[0] == 'X') return 1;
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) return 2;
    return 0;
}

std::optional<std::int32_t> ReadHexDigits(std::string_view digits) noexcept {
    if (digits.empty()) return std::nullopt;
    std::uint32_t bits = 0;
    int significant = 0;
    for (char c : digits) {
        const int value = HexDigitValue(c);
        if (value < 0) return std::nullopt;
        // Counting starts at the first nonzero digit, so $000000001 counts one digit.
        if (significant > 0 || value != 0) ++significant;
        if (significant > 8) return std::nullopt;
        // With at most eight significant digits, the shift never pushes a set bit out.
        bits = (bits << 4) | static_cast<std::uint32_t>(value);
    }
    return static_cast<std::int32_t>(bits);  // two's complement: $FFFFFFFF is -1
}

std::optional<std::int32_t> ReadDecimal(std::string_view text) noexcept {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // Accumulating the magnitude in 64 bits and stopping as soon as it passes
    // 2^31 keeps any number of digits from wrapping.
    std::int64_t magnitude = 0;
    for (char c : text) {
        if (!IsDecimalDigit(c)) return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // Both signs may reach 2147483648 here, because the lowest number needs it. The largest
        // intermediate is 2147483648 x 10 + 9, far inside 64 bits.
        if (magnitude > -kLowest) return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Catches the one magnitude the loop lets through for either sign: 2147483648 without a minus.
    if (value < kLowest || value > kHighest) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::optional<std::int32_t> ReadWholeNumber(std::string_view text) noexcept {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    // The prefix is tested before any sign is removed, so "-$1F" falls through to ReadDecimal and
    // fails at the $.
    if (const std::size_t prefix = HexPrefixLength(text); prefix > 0) {
        return ReadHexDigits(text.substr(prefix));
    }
    return ReadDecimal(text);
}

}  // namespace skorvik
