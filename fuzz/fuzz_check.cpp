/*
 * Reports a broken property on stderr and aborts, and makes raw bytes printable for such messages.
 */
#include "fuzz_check.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace skorvik::fuzz {

void Fail(std::string_view property, std::string_view detail) {
    // A string_view need not end in a null byte, hence the explicit lengths.
    std::fprintf(stderr, "\nPROPERTY BROKEN: %.*s\n  %.*s\n", static_cast<int>(property.size()),
                 property.data(), static_cast<int>(detail.size()), detail.data());
    std::fflush(stderr);
    std::abort();
}

std::string Escaped(std::string_view bytes) {
    std::string out = "\"";
    // Unsigned, so that bytes from 0x80 up print as two hex digits.
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    out += '"';
    return out;
}

}  // namespace skorvik::fuzz
