// The season-statistics forecast on twelve arbitrary field texts, any
// opinion and separator: the result is always the error report or a well-formed
// six-line forecast report, and the error report whenever a text is not a
// whole number.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "forecast/forecast.h"

#include "forecast_report_check.h"
#include "fuzz_check.h"
#include "fuzz_forecast_input.h"
#include "whole_number_grammar.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace skorvik::fuzz;
    const ForecastInputHead head = ReadForecastHead(data, size);
    const auto texts = ReadFieldTexts<12>(data, size);
    const skorvik::Report report = skorvik::SeasonForecast(texts, head.opinion, head.separator);
    const bool some_text_invalid = std::any_of(texts.begin(), texts.end(), [](const auto& text) {
        return !RecognizeWholeNumber(text).has_value();
    });
    const std::string problem = ReportProblem(report, head.separator, some_text_invalid);
    if (!problem.empty()) Fail("SeasonForecast", problem);
    return 0;
}
