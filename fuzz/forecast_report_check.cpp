/*
 * Judges a finished report by its text alone. ReportProblem first settles the error report and the
 * line count, then LineProblem checks layout and arithmetic line by line and returns the first
 * fault it meets, to which the whole report is appended. Separators are turned into the letter S
 * before matching, so a stray S has to be ruled out first.
 */
#include "forecast_report_check.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>

#include "test_support/fixed_texts.h"

namespace skorvik::fuzz {

namespace {

using test::kAwayLabel;
using test::kChanceHomeLabel;
using test::kErrorReport;
using test::kPointsHomeLabel;

// The separator turned into 'S' (checked absent first), so the patterns below
// serve every separator; and into '.', for reading numbers with strtod.
std::string Replaced(std::string_view text, std::string_view separator, char by) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        // A separator of several bytes becomes one character, and an empty one leaves the text as
        // it is.
        if (!separator.empty() && text.substr(i, separator.size()) == separator) {
            out += by;
            i += separator.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

// Plain digits without trailing zeros after the separator, or one leading digit with an exponent
// that has no plus sign or padding.
const std::regex& GeneralShape() {
    static const std::regex shape(
        R"(^-?(?:(?:0|[1-9][0-9]*)(?:S[0-9]*[1-9])?|[1-9](?:S[0-9]*[1-9])?E-?[1-9][0-9]*)$)");
    return shape;
}

// Exactly three decimals, or an exponent form whose exponent is positive.
const std::regex& PatternedShape() {
    static const std::regex shape(
        R"(^-?(?:(?:0|[1-9][0-9]*)S[0-9]{3}|[1-9](?:S[0-9]*[1-9])?E[1-9][0-9]*)$)");
    return shape;
}

double Read(std::string_view text, std::string_view separator) {
    const std::string dotted = Replaced(text, separator, '.');
    return std::strtod(dotted.c_str(), nullptr);
}

std::string Shown(const Report& report) {
    std::string out;
    // The bars make blanks at the end of a line visible.
    for (const auto& line : report) out += "\n    |" + line + "|";
    return out;
}

// Needs a report of six lines, since it indexes them without checking.
std::string LineProblem(const Report& report, std::string_view separator) {
    for (const auto& line : report) {
        if (line.find('S') != std::string::npos) return "a line holds a stray letter S";
    }
    // The estimates are captured loosely and the scores may carry a minus, so that the later
    // checks can name the exact fault.
    static const std::regex first(R"(^(-?[0-9]+) : (-?[0-9]+)   \(([^ :]+) : ([^ :]+)\)$)");
    std::smatch parts;
    const std::string line1 = Replaced(report[0], separator, 'S');
    if (!std::regex_match(line1, parts, first))
        return "line 1 is not 'score : score   (estimate : estimate)'";
    const std::string estimates[2] = {parts[3].str(), parts[4].str()};
    const std::string scores[2] = {parts[1].str(), parts[2].str()};
    for (int side = 0; side < 2; ++side) {
        if (!std::regex_match(estimates[side], PatternedShape()))
            return "an estimate is not in the pattern's layout";
        const double estimate = std::strtod(Replaced(estimates[side], "S", '.').c_str(), nullptr);
        // From 10^9 on, the estimate's layout is still checked but the score is not compared with
        // it.
        if (std::fabs(estimate) < 1e9) {
            // The estimate is written to three decimals, so the shown score
            // may lie up to half a goal and half a thousandth from it.
            const double shown = std::strtod(scores[side].c_str(), nullptr);
            // The comparison below would let "-0" through, because it equals 0 as a number.
            if (scores[side].front() == '-') return "a shown score carries a sign";
            if (std::fabs(shown - std::fabs(estimate)) > 0.5 + 0.0005 + 1e-9) {
                return "a shown score is not its estimate rounded to whole goals, without sign";
            }
        }
    }
    if (!report[1].empty()) return "line 2 is not empty";

    // The away label serves twice: values[0] and values[1] are points per game, values[2] and
    // values[3] the matching win chances.
    const std::string_view labels[4] = {kPointsHomeLabel, kAwayLabel, kChanceHomeLabel, kAwayLabel};
    std::string values[4];
    for (int i = 0; i < 4; ++i) {
        const std::string& line = report[2 + i];
        if (line.compare(0, labels[i].size(), labels[i]) != 0) {
            return "line " + std::to_string(3 + i) + " does not start with its label";
        }
        values[i] = line.substr(labels[i].size());
    }
    for (int side = 0; side < 2; ++side) {
        const std::string& points = values[side];
        const std::string& chance = values[2 + side];
        if (!std::regex_match(Replaced(points, separator, 'S'), GeneralShape())) {
            return "points per game are not in the general layout";
        }
        static const std::regex whole_percent(R"(^([0-9]+)%$)");
        std::smatch percent;
        if (!std::regex_match(chance, percent, whole_percent)) {
            return "a win chance is not a whole number followed by %";
        }
        // Points of 1.2 give 40 and points of 2 give 66.67, shown as 67. The sign is dropped
        // because the percentage layout has none.
        const double expected = std::fabs(Read(points, separator)) / 3 * 100;
        const double shown = std::strtod(percent[1].str().c_str(), nullptr);
        // The slack grows with the percentage, as the rounding error of a double does; at an exact
        // half both neighbours pass.
        if (std::fabs(shown - expected) > 0.5 + 1e-9 * std::max(1.0, expected)) {
            return "a win chance is not the points per game as a rounded percentage of 3";
        }
    }
    return {};
}

}  // namespace

std::string ReportProblem(const Report& report, std::string_view separator, bool must_be_error) {
    // The error report is accepted whatever must_be_error says, so the flag can only forbid a
    // forecast, never demand one.
    if (report == kErrorReport) return {};
    if (must_be_error) return "a field holds no whole number, yet no error report:" + Shown(report);
    // Must come before LineProblem, which relies on the six lines.
    if (report.size() != 6) {
        return "neither the error report nor six lines, " + std::to_string(report.size()) +
               " lines:" + Shown(report);
    }
    const std::string problem = LineProblem(report, separator);
    return problem.empty() ? problem : problem + ":" + Shown(report);
}

}  // namespace skorvik::fuzz
