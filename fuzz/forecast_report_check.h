#pragma once

#include <string>
#include <string_view>

#include "forecast/forecast.h"

namespace skorvik::fuzz {

// Checks what a forecast gave: either the three fixed lines of the error
// report, or a six-line forecast report whose lines have their labels and
// number layouts, whose shown scores are the estimates rounded (where the
// estimates are small enough to tell) and whose win chances agree with the
// points per game. must_be_error is set when some field text is not a whole
// number, so only the error report is right.
// Returns an empty string when the report is right, else what is wrong.
std::string ReportProblem(const Report& report, std::string_view separator, bool must_be_error);

}  // namespace skorvik::fuzz
