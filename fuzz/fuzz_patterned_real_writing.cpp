// The patterned real-number writing rule ("0.##0") on arbitrary doubles: three
// decimals, no stray sign, and the value rounded as the rule says; from 10^18
// on, the general rule's text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "forecast/general_real_writing.h"
#include "forecast/patterned_real_writing.h"

#include "fuzz_check.h"
#include "fuzz_real_input.h"
#include "real_text_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace skorvik::fuzz;
    const RealInput input = ReadRealInput(data, size);
    const std::string text = skorvik::WritePatterned(input.value, input.separator);
    if (!std::isfinite(input.value)) return 0;
    const std::string general = skorvik::WriteReal(input.value, input.separator);
    const std::string problem = PatternedTextProblem(input.value, input.separator, text, general);
    if (!problem.empty()) Fail("patterned real-number writing", problem);
    return 0;
}
