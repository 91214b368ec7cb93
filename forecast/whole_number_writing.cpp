#include "forecast/whole_number_writing.h"

#include <algorithm>

namespace skorvik {

std::string WriteWholeMagnitude(std::uint64_t magnitude) {
    std::string text;
    do {
        text.push_back(static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    std::reverse(text.begin(), text.end());
    return text;
}

std::uint64_t Magnitude(std::int64_t value) {
    // Negating in unsigned arithmetic keeps the magnitude of INT64_MIN intact.
    const auto bits = static_cast<std::uint64_t>(value);
    return value < 0 ? ~bits + 1 : bits;
}

std::string WriteWholeNumber(std::int64_t value) {
    if (value >= 0) return WriteWholeMagnitude(Magnitude(value));
    // Inserting the sign in place, not "-" + text, which GCC 12 at -O3
    // wrongly warns about (-Wrestrict).
    std::string text = WriteWholeMagnitude(Magnitude(value));
    text.insert(text.begin(), '-');
    return text;
}

}  // namespace skorvik
