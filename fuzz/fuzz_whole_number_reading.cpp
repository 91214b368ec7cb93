// The program's whole-number reader against an independent recognizer of the
// same grammar: on every text both must agree on validity and on the value.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "forecast/whole_number_reading.h"

#include "fuzz_check.h"
#include "whole_number_grammar.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace skorvik::fuzz;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = skorvik::ReadWholeNumber(text);
    const auto expected = RecognizeWholeNumber(text);
    if (read.has_value() != expected.has_value()) {
        Fail(expected ? "a valid whole number is rejected" : "an invalid text is accepted",
             Escaped(text) + (read ? " read as " + std::to_string(*read) : std::string{}));
    }
    if (read && *read != *expected) {
        Fail("a whole number is read with the wrong value", Escaped(text) + " read as " +
                                                                std::to_string(*read) + ", is " +
                                                                std::to_string(*expected));
    }
    return 0;
}
