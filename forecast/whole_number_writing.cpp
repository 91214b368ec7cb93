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

std::string WriteWholeNumber(std::int64_t value) {
    // Negating in unsigned arithmetic keeps the magnitude of INT64_MIN intact.
    const std::uint64_t bits = static_cast<std::uint64_t>(value);
    if (value >= 0) return WriteWholeMagnitude(bits);
    // Inserting the sign in place, not "-" + text, which GCC 12 at -O3
    // wrongly warns about (-Wrestrict).
    std::string text = WriteWholeMagnitude(~bits + 1);
    text.insert(text.begin(), '-');
    return text;
}

}  // namespace skorvik
