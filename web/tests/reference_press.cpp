// The native engine behind the page's C interface, for the exactness test:
// reads presses from a file and writes what the native engine answers, so
// that the WebAssembly module's answers can be compared byte for byte.
//
//   reference_press INPUT OUTPUT [REPEATS]
//
// INPUT: presses, each a 4-byte little-endian switch state, a 4-byte item
// index (two's complement), a 4-byte byte count and that many bytes of
// skorvik_press input (web/engine/press.h). OUTPUT: for each press a 4-byte
// byte count and skorvik_press's output. With REPEATS, every press is made
// that many times and the time per press goes to standard error.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "web/engine/press.h"

namespace {

struct Press {
    int switchChecked;
    int radioItemIndex;
    std::string input;
};

std::uint32_t ReadCount(const std::string& bytes, std::size_t& at) {
    if (bytes.size() - at < 4) throw std::runtime_error("truncated input");
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    at += 4;
    return value;
}

void WriteCount(std::ostream& out, std::size_t count) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>(count >> (8 * i) & 0xFF));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: reference_press INPUT OUTPUT [REPEATS]\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<Press> presses;
    try {
        for (std::size_t at = 0; at < bytes.size();) {
            Press press;
            press.switchChecked = static_cast<int>(ReadCount(bytes, at));
            press.radioItemIndex =
                static_cast<int>(static_cast<std::int32_t>(ReadCount(bytes, at)));
            const std::uint32_t size = ReadCount(bytes, at);
            if (bytes.size() - at < size) throw std::runtime_error("truncated input");
            press.input = bytes.substr(at, size);
            at += size;
            presses.push_back(std::move(press));
        }
    } catch (const std::exception& error) {
        std::cerr << "reference_press: " << argv[1] << ": " << error.what() << "\n";
        return 1;
    }

    std::ofstream out(argv[2], std::ios::binary);
    for (const Press& press : presses) {
        const auto* input = reinterpret_cast<const unsigned char*>(press.input.data());
        const unsigned char* output =
            skorvik_press(input, press.input.size(), press.switchChecked, press.radioItemIndex);
        const std::size_t size = output ? skorvik_press_output_size() : 0;
        WriteCount(out, size);
        out.write(reinterpret_cast<const char*>(output), static_cast<std::streamsize>(size));
    }
    if (!out) {
        std::cerr << "reference_press: cannot write " << argv[2] << "\n";
        return 1;
    }

    if (argc > 3) {
        const long repeats = std::strtol(argv[3], nullptr, 10);
        std::size_t sink = 0;
        const auto start = std::chrono::steady_clock::now();
        for (long r = 0; r < repeats; ++r) {
            for (const Press& press : presses) {
                skorvik_press(reinterpret_cast<const unsigned char*>(press.input.data()),
                              press.input.size(), press.switchChecked, press.radioItemIndex);
                sink += skorvik_press_output_size();
            }
        }
        const std::chrono::duration<double, std::micro> spent =
            std::chrono::steady_clock::now() - start;
        std::fprintf(
            stderr, "native: %.3f us per press (two forecasts), %zu\n",
            spent.count() / static_cast<double>(repeats) / static_cast<double>(presses.size()),
            sink);
    }
    return 0;
}
