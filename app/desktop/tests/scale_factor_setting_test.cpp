/*
 * Checks that text is taken as a scale factor only if it is a number from 0.5 to 8.
 */
#include "app/desktop/scale_factor_setting.h"

#include <gtest/gtest.h>

namespace skorvik {
namespace {

struct FactorCase {
    const char* text;
    bool usable;
};

TEST(ScaleFactorSetting, OnlyFactorsTheWindowCanBeShownAtAreUsable) {
    // Both limits pass, while 0.49 and 8.01 fail. Spaces around the number are allowed, a decimal
    // comma is not.
    const FactorCase cases[] = {
        {"1", true},     {"2", true},     {"1.25", true},  {"0.5", true},  {"8", true},
        {" 1.5 ", true}, {"0.49", false}, {"8.01", false}, {"0", false},   {"-1", false},
        {"1000", false}, {"abc", false},  {"", false},     {"1,5", false}, {"nan", false},
        {"inf", false},  {"2x", false},
    };
    for (const FactorCase& c : cases)
        EXPECT_EQ(IsUsableScaleFactor(c.text), c.usable) << '"' << c.text << '"';
}

}  // namespace
}  // namespace skorvik
