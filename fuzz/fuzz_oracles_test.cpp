// The fuzz targets are only as good as the properties they check. These cases
// show that each check accepts the program's right answers and catches the
// wrong answers that a plausible fault would give.
#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "test_support/fixed_texts.h"

#include "exact_decimal.h"
#include "forecast_report_check.h"
#include "real_text_check.h"
#include "whole_number_grammar.h"

namespace skorvik::fuzz {
namespace {

using test::ForecastReportLines;

struct ReadCase {
    // A std::string and not a C string, because one case holds a null byte after the 5.
    std::string text;
    // Empty when the text must be rejected.
    std::optional<std::int32_t> value;
};

// Hexadecimal texts are read as 32-bit patterns, so $FFFFFFFF is -1, while decimal 2147483648 is
// out of range. Leading zeros do not count towards the size, as $000000001 shows. Leading blanks
// are allowed but not a tab, and a sign may stand only before decimal digits.
TEST(WholeNumberGrammar, ReadsBothShapesAndRejectsEverythingElse) {
    // The no-break space case is split into two literals because a hex escape would otherwise take
    // in the 5 that follows it.
    const ReadCase cases[] = {
        {"42", 42},
        {"+42", 42},
        {"0042", 42},
        {"   42", 42},
        {"-42", -42},
        {"0", 0},
        {"-0", 0},
        {"+0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"$1F", 31},
        {"$1f", 31},
        {"0x1F", 31},
        {"0X1f", 31},
        {"x1F", 31},
        {"X10", 16},
        {"  $10", 16},
        {"$FFFFFFFF", -1},
        {"$80000000", INT32_MIN},
        {"$000000001", 1},
        {"00000000002147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"$123456789", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"x", std::nullopt},
        {"0x", std::nullopt},
        {"42 ", std::nullopt},
        {"4 2", std::nullopt},
        {"- 5", std::nullopt},
        {"1.5", std::nullopt},
        {"1,5", std::nullopt},
        {"1e3", std::nullopt},
        {"12a", std::nullopt},
        {"5-", std::nullopt},
        {"+-5", std::nullopt},
        {"-$1F", std::nullopt},
        {"+0x1F", std::nullopt},
        {"-0x1F", std::nullopt},
        {"\t5", std::nullopt},
        {"\xC2\xA0"
         "5",
         std::nullopt},
        {std::string("5\0", 2), std::nullopt},
        {"$G", std::nullopt},
        {"0x-1", std::nullopt},
    };
    for (const auto& c : cases) {
        // An empty optional equals only another empty one, so a rejected text cannot pass for a
        // zero.
        EXPECT_EQ(RecognizeWholeNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(DecimalForm, RoundsEighteenDigitsThenCutsHalfAwayFromZero) {
    struct Case {
        double value;
        // The cut falls at the smaller of exponent + decimals and limit; 100000 decimals leave the
        // decision to limit.
        long decimals, limit;
        // Kept as text and compared with the digits written out, so a failure prints both in full.
        const char* digits;
        long scale, exponent;
        bool negative;
    };
    // For 2.0 / 3 the exponent is 0 and the cut is at 15, where a dropped 6 turns the last digit
    // into 7. For 1e15 the exponent is 16, so cutting at 15 leaves a scale of +1.
    const Case cases[] = {
        {0.0625, 3, 18, "63", -3, -1, false},
        {-0.0625, 3, 18, "63", -3, -1, true},
        {2.0 / 3, 100000, 15, "666666666666667", -15, 0, false},
        {999.9996, 3, 18, "1000000", -3, 4, false},
        {1e15, 100000, 15, "100000000000000", 1, 16, false},
        // The 18-digit form of 1.234567890123445e15 ends in ...4450, so the
        // cut at 15 digits meets a tie and goes up.
        {1.234567890123445e15, 100000, 15, "123456789012345", 1, 16, false},
    };
    for (const auto& c : cases) {
        const DecimalForm form = MakeDecimalForm(c.value, c.decimals, c.limit);
        EXPECT_EQ(form.digits.get_str(), c.digits) << c.value;
        EXPECT_EQ(form.scale, c.scale) << c.value;
        EXPECT_EQ(form.exponent, c.exponent) << c.value;
        EXPECT_EQ(form.negative, c.negative) << c.value;
    }
    // The exponent is -3, so the cut is at 0: no digit is kept and the first dropped one is 4. The
    // result is a fresh zero form, which loses the minus sign.
    const DecimalForm cut_to_zero = MakeDecimalForm(-0.0004, 3, 18);
    EXPECT_EQ(cut_to_zero.digits, 0);
    EXPECT_FALSE(cut_to_zero.negative);
}

// Shared by the tests of both writing rules.
struct TextCase {
    double value;
    const char* separator;
    const char* text;
    // True when the check must find no problem, false when it must name one.
    bool right;
};

// The right answers sit on both sides of each layout boundary: 0.0001 is plain and 0.00001 has an
// exponent, 999999999999999 is plain and 10^15 has an exponent. A faulty text usually differs from
// the right one in a single respect, so a miss points to the rule that is not being checked.
TEST(GeneralTextCheck, AcceptsTheRuleAndCatchesLayoutDigitsAndRoundingFaults) {
    // 1e14 + 0.5 is exactly 100000000000000.5, a tie at the fifteenth digit. Half away from zero
    // gives a final 1, where half to even would keep the 0, so both texts are listed with opposite
    // verdicts.
    const TextCase cases[] = {
        {2, ".", "2", true},
        {1.2, ".", "1.2", true},
        {24.0 / 15, ".", "1.6", true},
        {1.0 / 3, ".", "0.333333333333333", true},
        {2.0 / 3, ".", "0.666666666666667", true},
        {5.0 / 3, ".", "1.66666666666667", true},
        {17.0 / 9, ".", "1.88888888888889", true},
        {-1.25, ".", "-1.25", true},
        {0.0, ".", "0", true},
        {-0.0, ".", "0", true},
        {200, ".", "200", true},
        {0.0001, ".", "0.0001", true},
        {0.00001, ".", "1E-5", true},
        {0.000015, ".", "1.5E-5", true},
        {0.000015, ",", "1,5E-5", true},
        {1e15 - 1, ".", "999999999999999", true},
        {1e15, ".", "1E15", true},
        {1.2345678901234568e17, ".", "1.23456789012346E17", true},
        {1e14 + 0.5, ".", "100000000000001", true},
        {1.234567890123445e15, ".", "1.23456789012345E15", true},
        {1.5, "\u066B",
         "1\u066B"
         "5",
         true},
        {5e-324, ".", "4.94065645841247E-324", true},
        // wrong answers a faulty writer could give
        {1e15, ".", "1000000000000000", false},                     // plain where exponent is due
        {0.00001, ".", "0.00001", false},                           // likewise, small
        {0.0001, ".", "1E-4", false},                               // exponent where plain is due
        {0.00001, ".", "1E-05", false},                             // padded exponent
        {1e15, ".", "1E+15", false},                                // plus sign in exponent
        {1.234567890123445e15, ".", "1.23456789012344E15", false},  // tie to even
        {1e14 + 0.5, ".", "100000000000000", false},                // tie to even
        {1.0 / 3, ".", "0.3333333333333333", false},                // 16 digits
        {1.0 / 3, ".", "0.33333333333333", false},                  // 14 digits
        {1.5, ".", "1.50", false},                                  // trailing zero
        {1.5, ",", "1.5", false},                                   // separator ignored
        {-0.0, ".", "-0", false},                                   // signed zero
        {-1.25, ".", "1.25", false},                                // lost sign
        {1200, ".", "1,200", false},                                // group separator
        {2.0 / 3, ".", "0.666666666666666", false},                 // cut instead of rounded
    };
    for (const auto& c : cases) {
        const std::string problem = GeneralTextProblem(c.value, c.separator, c.text);
        // Works both ways, against false alarms and against missed faults. When a wrong text slips
        // through, the printed problem is empty.
        EXPECT_EQ(problem.empty(), c.right) << c.text << ": " << problem;
    }
}

// Three decimals are always due here, so 1.5 must be 1.500, and a value that is cut to zero must
// lose its sign.
TEST(PatternedTextCheck, AcceptsTheRuleAndCatchesLayoutSignAndRoundingFaults) {
    // The values 0.0625 and 2.0625 are exact in binary, so they are true ties at the third
    // decimal. For 0.0005, MakeDecimalForm with three decimals cuts at position 0 and the dropped
    // 5 alone produces 0.001; for 0.0004 the dropped 4 leaves zero.
    const TextCase cases[] = {
        {1.5, ".", "1.500", true},
        {1.5, ",", "1,500", true},
        {2.842857142857143, ".", "2.843", true},
        {0.3942857142857143, ".", "0.394", true},
        {0.0625, ".", "0.063", true},
        {2.0625, ".", "2.063", true},
        {-0.0625, ".", "-0.063", true},
        {-0.2, ".", "-0.200", true},
        {-0.2, ",", "-0,200", true},
        {0.0005, ".", "0.001", true},
        {0.0004, ".", "0.000", true},
        {-0.0004, ".", "0.000", true},
        {-0.0, ".", "0.000", true},
        {999.9996, ".", "1000.000", true},
        {123456789.5, ".", "123456789.500", true},
        {1.2345678901234567e17, ".", "123456789012345664.000", true},  // the double is exactly this
        // wrong answers a faulty writer could give
        {0.0625, ".", "0.062", false},    // tie to even
        {-0.0625, ".", "-0.062", false},  // tie to even, negative
        {-0.0004, ".", "-0.000", false},  // sign on a value cut to zero
        {1.5, ".", "1.5", false},         // decimals dropped like '#'
        {1.5, ".", "01.500", false},      // leading zero
        {0.5, ".", ".500", false},        // no integer digit
        {123456789.5, ".", "123 456 789.500", false},
        {123456789.5, ".", "123456789.5000", false},
        {2.842857142857143, ".", "2.842", false},  // cut instead of rounded
    };
    for (const auto& c : cases) {
        // The values in this table all lie below 10^18, so the general rule's text is left empty.
        const std::string problem = PatternedTextProblem(c.value, c.separator, c.text, "");
        EXPECT_EQ(problem.empty(), c.right) << c.text << ": " << problem;
    }
    // At 10^18 the last argument supplies the general rule's text, and the patterned text has to
    // agree with it; the three-decimal form of the same value is refused.
    EXPECT_EQ(PatternedTextProblem(1e18, ".", "1E18", "1E18"), "");
    EXPECT_NE(PatternedTextProblem(1e18, ".", "1000000000000000000.000", "1E18"), "");
}

const Report& kSeasonAB = test::kSeasonReportAB;

// Appending avoids adding a string and a string_view, for which the older language standards have
// no operator.
std::string Labelled(std::string_view label, std::string_view value) {
    return std::string(label).append(value);
}
const Report& kError = test::kErrorReport;

TEST(ReportCheck, AcceptsBothReportsWhereTheyBelong) {
    EXPECT_EQ(ReportProblem(kSeasonAB, ".", false), "");
    EXPECT_EQ(ReportProblem(kError, ".", false), "");
    // The error report passes with either value of must_be_error.
    EXPECT_EQ(ReportProblem(kError, ".", true), "");
    // The estimate 0,794 rounds to 1 and 2,443 to 2; points of 1,2 and 2 give 40 and 67 percent.
    const Report comma = ForecastReportLines("1 : 2   (0,794 : 2,443)", "1,2", "2", "40", "67");
    EXPECT_EQ(ReportProblem(comma, ",", false), "");
    // An estimate of -0.200 is shown as 0, since scores are compared with the estimate's absolute
    // value.
    const Report negative_estimate =
        ForecastReportLines("4 : 0   (3.900 : -0.200)", "2", "1.2", "67", "40");
    EXPECT_EQ(ReportProblem(negative_estimate, ".", false), "");
    // From 10^18 on an estimate is written in the general rule's layout.
    const Report huge_estimates = ForecastReportLines(
        "23355415959150856 : 4951760150223991808   (-23355415959150856.000 : -4.95176015022399E18)",
        "13", "24", "433", "800");
    // Both estimates exceed 10^9, so their scores are held to the layout only. The percentages are
    // still compared: 13 / 3 x 100 is 433.33, shown as 433, and 24 gives exactly 800.
    EXPECT_EQ(ReportProblem(huge_estimates, ".", false), "");
}

TEST(ReportCheck, CatchesMalformedOrMisplacedReports) {
    // Works on a copy, so one case cannot affect the next.
    auto changed = [](std::size_t line, std::string text) {
        Report report = kSeasonAB;
        report[line] = std::move(text);
        return report;
    };
    // The first case is 0.843 away from its estimate, beyond the allowed 0.5005, and 66% is 0.67
    // away from 66.67. The text 1.20 fails through its trailing zero. The near-copy of the error
    // report has to fail too, since that report is matched exactly, and the empty report shows
    // that the size is tested before a line is read.
    const Report wrong[] = {
        changed(0, "2 : 0   (2.843 : 0.394)"),   // shown score not the estimate rounded
        changed(0, "3 : -0   (2.843 : 0.394)"),  // signed shown score
        changed(0, "3 : 0  (2.843 : 0.394)"),    // two blanks before "("
        changed(0, "3 : 0   (2.843 : 0.39)"),    // two decimals
        changed(1, " "),
        changed(2, "Очки за игру      хозяева: 2"),  // label one blank short
        changed(3, Labelled(test::kAwayLabel, "1.20")),
        changed(4, Labelled(test::kChanceHomeLabel, "66%")),  // not 2 / 3 x 100 rounded
        changed(5, Labelled(test::kAwayLabel, "40")),
        changed(5, Labelled(test::kAwayLabel, "40.0%")),
        Report(kSeasonAB.begin(), kSeasonAB.end() - 1),
        Report{kError[0], kError[1], "Должны быть только целые числа!"},
        Report{},
    };
    for (const auto& report : wrong) {
        // The first line identifies the failing case; the empty report has none, so front() must
        // not be called on it.
        EXPECT_NE(ReportProblem(report, ".", false), "") << (report.empty() ? "" : report.front());
    }
    // With a comma as separator the points in the text are not turned into S, so the number
    // layouts no longer match.
    EXPECT_NE(ReportProblem(kSeasonAB, ",", false), "") << "point where the comma is due";
    EXPECT_NE(ReportProblem(kSeasonAB, ".", true), "") << "a report although a field is invalid";
}

}  // namespace
}  // namespace skorvik::fuzz
