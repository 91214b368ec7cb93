// The general real-number writing rule on arbitrary doubles: the text has its
// layout and, read back exactly, is the value rounded as the rule says.
// Infinities and NaNs never reach the rule in the program; they are still
// written here, and must only not crash.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "forecast/general_real_writing.h"

#include "fuzz_check.h"
#include "fuzz_real_input.h"
#include "real_text_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace skorvik::fuzz;
    const RealInput input = ReadRealInput(data, size);
    const std::string text = skorvik::WriteReal(input.value, input.separator);
    if (!std::isfinite(input.value)) return 0;
    const std::string problem = GeneralTextProblem(input.value, input.separator, text);
    if (!problem.empty()) Fail("general real-number writing", problem);
    return 0;
}
