// The worked examples of app/readable_colours.h, and the colours a pane gets
// on a light and on a dark desktop.
#include "app/desktop/readable_colours.h"

#include <gtest/gtest.h>

#include "test_support/table_case.h"

namespace skorvik {
namespace {

using test::PrintTo;

const QColor kPane(214, 233, 214);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

struct ContrastCase {
    const char* name;
    QColor a;
    QColor b;
    double expected;
};

class Contrast : public ::testing::TestWithParam<ContrastCase> {};

TEST_P(Contrast, IsTheRatioOfTheLighterToTheDarkerLuminance) {
    const ContrastCase& c = GetParam();
    // The expected ratios are rounded to two decimals, hence the tolerance.
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.expected, 0.01);
    EXPECT_NEAR(ContrastRatio(c.b, c.a), c.expected, 0.01) << "either order";
}

INSTANTIATE_TEST_SUITE_P(
    Examples, Contrast,
    ::testing::Values(ContrastCase{"BlackOnWhite", kBlack, kWhite, 21.0},
                      ContrastCase{"SameColour", kPane, kPane, 1.0},
                      ContrastCase{"DarkThemeTextOnPane", kPane, QColor(240, 240, 240), 1.12},
                      ContrastCase{"WhiteOnPane", kPane, kWhite, 1.27},
                      ContrastCase{"BlackOnPane", kPane, kBlack, 16.49},
                      ContrastCase{"WhiteOnSelectionBlue", QColor(48, 140, 198), kWhite, 3.69}),
    test::CaseName());

// Covers both outcomes. Dark blue has about 12:1 on the pane and is kept. White on the selection
// blue has only 3.69:1, so black replaces it with about 5.7:1.
TEST(ReadableOn, KeepsAColourThatReadsElseTakesBlackOrWhite) {
    EXPECT_EQ(ReadableOn(kPane, QColor(240, 240, 240)), kBlack);
    EXPECT_EQ(ReadableOn(kPane, QColor(0, 0, 139)), QColor(0, 0, 139));
    EXPECT_EQ(ReadableOn(QColor(48, 140, 198), kWhite), kBlack);
    EXPECT_EQ(ReadableOn(kBlack, QColor(30, 30, 30)), kWhite);
    // The grey where black and white read alike still reads with one of them.
    const QColor grey(118, 118, 118);
    // Grey on itself has contrast 1, so the fallback must choose: black gives about 4.62:1 and
    // white about 4.54:1, both just over the limit of 4.5.
    EXPECT_GE(ContrastRatio(grey, ReadableOn(grey, grey)), kReadableContrast);
}

TEST(TextAreaColours, DarkDesktopTextTurnsBlackOnThePaneLightDesktopKeepsItsOwn) {
    QPalette dark;
    dark.setColor(QPalette::Text, QColor(240, 240, 240));
    dark.setColor(QPalette::Highlight, QColor(21, 83, 158));
    dark.setColor(QPalette::HighlightedText, kWhite);
    // setColor without a group fills all three groups; this call then changes the inactive one
    // alone, which shows that each group is judged by its own colours. The grey has about 1.3:1 on
    // the highlight, white about 7.6:1.
    dark.setColor(QPalette::Inactive, QPalette::HighlightedText, QColor(100, 100, 100));
    const QPalette onDark = TextAreaColours(dark, kPane);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        EXPECT_EQ(onDark.color(group, QPalette::Base), kPane);
        EXPECT_EQ(onDark.color(group, QPalette::Text), kBlack);
        // The selection colour must come through untouched, since only the text on it is adjusted.
        EXPECT_EQ(onDark.color(group, QPalette::Highlight), QColor(21, 83, 158));
    }
    EXPECT_EQ(onDark.color(QPalette::Active, QPalette::HighlightedText), kWhite) << "reads, kept";
    EXPECT_EQ(onDark.color(QPalette::Inactive, QPalette::HighlightedText), kWhite)
        << "grey on blue does not read";

    QPalette light;
    light.setColor(QPalette::Text, QColor(0, 0, 139));
    // Without a group, color reads the palette's current group, which is Active by default, so
    // this checks that group alone.
    EXPECT_EQ(TextAreaColours(light, kPane).color(QPalette::Text), QColor(0, 0, 139));
}

}  // namespace
}  // namespace skorvik
