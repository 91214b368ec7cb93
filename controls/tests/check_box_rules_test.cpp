// The worked examples of controls/check_box_rules.h, exactly as written there.
// The same rules through the control: check_rule_test.cpp, fit_style_test.cpp.

#include "controls/check_box_rules.h"

#include <gtest/gtest.h>

#include "test_support/table_case.h"

namespace skorvik {
namespace {

using test::PrintTo;

// Feeds literal rows to two free functions, CheckRuleTakes and ClampStyle, and compares each
// answer with the row's last field. Each row type has its own fixture, TEST_P body and table, and
// test::CaseName() names the generated tests. No control is built here, so a failure points at the
// rule itself and not at the box that calls it.
struct CheckRuleCase {
    const char* name;
    bool current;
    bool wanted;
    int groupIndex;
    bool allowAllUp;
    bool takes;
};

class CheckRuleExamples : public ::testing::TestWithParam<CheckRuleCase> {};

TEST_P(CheckRuleExamples, TakesOrRefusesTheNewValue) {
    const CheckRuleCase& c = GetParam();
    EXPECT_EQ(CheckRuleTakes(c.current, c.wanted, c.groupIndex, c.allowAllUp), c.takes);
}

// A false `takes` covers two outcomes: the value is already there, or the rule refuses it.
// Unchecking is where the index matters: 0 takes it even without allowAllUp, 3 takes it only with
// allowAllUp, and -1 refuses it even then.
INSTANTIATE_TEST_SUITE_P(
    Header, CheckRuleExamples,
    ::testing::Values(
        CheckRuleCase{"SameValueCheckedIsNothingToDo", true, true, 0, true, false},
        CheckRuleCase{"SameValueUncheckedIsNothingToDo", false, false, 3, false, false},
        CheckRuleCase{"IndependentChecks", false, true, 0, false, true},
        CheckRuleCase{"IndependentUnchecks", true, false, 0, false, true},
        CheckRuleCase{"GroupWithAllUpMayBeLeftEmpty", true, false, 3, true, true},
        CheckRuleCase{"GroupWithoutAllUpKeepsItsMember", true, false, 3, false, false},
        CheckRuleCase{"LatchStaysCheckedEvenWithAllUp", true, false, -1, true, false},
        CheckRuleCase{"LatchChecks", false, true, -1, false, true},
        CheckRuleCase{"GroupWithoutAllUpChecks", false, true, 3, false, true}),
    test::CaseName());

struct ClampStyleCase {
    const char* name;
    int value;
    int styleCount;
    int style;
};

class ClampStyleExamples : public ::testing::TestWithParam<ClampStyleCase> {};

TEST_P(ClampStyleExamples, KeepsAStyleOfTheSheet) {
    const ClampStyleCase& c = GetParam();
    EXPECT_EQ(ClampStyle(c.value, c.styleCount), c.style);
}

// Styles count from 1, so on a sheet of 14 both 0 and -5 give 1, and both 15 and 100 give 14. With
// a count of 0 the upper bound drops below the lower one, and the lower one must win: 7 gives 1,
// not 0.
INSTANTIATE_TEST_SUITE_P(Header, ClampStyleExamples,
                         ::testing::Values(ClampStyleCase{"ZeroIsTheFirst", 0, 14, 1},
                                           ClampStyleCase{"NegativeIsTheFirst", -5, 14, 1},
                                           ClampStyleCase{"InRangeIsKept", 7, 14, 7},
                                           ClampStyleCase{"OnePastIsTheLast", 15, 14, 14},
                                           ClampStyleCase{"FarPastIsTheLast", 100, 14, 14},
                                           ClampStyleCase{"NoSheetInRangeIsOne", 7, 0, 1},
                                           ClampStyleCase{"NoSheetZeroIsOne", 0, 0, 1}),
                         test::CaseName());

}  // namespace
}  // namespace skorvik
