// The worked examples of controls/glyph_sheet.h, exactly as written there, on
// sheets of the built-in sheet's size. Loading the built-in sheet:
// fit_style_test.cpp.

#include "controls/glyph_sheet.h"

#include <array>

#include <gtest/gtest.h>

#include "test_support/table_case.h"

namespace skorvik {
namespace {

using test::PrintTo;

using Place = std::array<int, 4>;  // left, top, width, height

// Checks StyleCount and SheetCell on pictures whose pixels are never set, so the expected values
// rest on the sheet's size alone. A cell is as wide as the sheet is high and four cells make a
// style: 1008 / 18 = 56 cells, and 56 / 4 = 14 styles.
struct StyleCountCase {
    const char* name;
    QImage sheet;
    int styles;
};

class StyleCountExamples : public ::testing::TestWithParam<StyleCountCase> {};

TEST_P(StyleCountExamples, CountsFourCellsAStyle) {
    const StyleCountCase& c = GetParam();
    EXPECT_EQ(StyleCount(c.sheet), c.styles);
}

// A null QImage has height 0, so its count must be settled without dividing by the height.
INSTANTIATE_TEST_SUITE_P(
    Header, StyleCountExamples,
    ::testing::Values(StyleCountCase{"BuiltInSize", QImage(1008, 18, QImage::Format_RGB32), 14},
                      StyleCountCase{"NullSheet", QImage(), 0}),
    test::CaseName());

struct SheetCellCase {
    const char* name;
    int style;
    GlyphState state;
    Place cell;
};

class SheetCellExamples : public ::testing::TestWithParam<SheetCellCase> {};

TEST_P(SheetCellExamples, IsASquareOfTheSheetsHeight) {
    const SheetCellCase& c = GetParam();
    const QImage sheet(1008, 18, QImage::Format_RGB32);
    const QRect cell = SheetCell(sheet, c.style, c.state);
    EXPECT_EQ((Place{cell.x(), cell.y(), cell.width(), cell.height()}), c.cell);
}

// A cell starts at ((style - 1) * 4 + state) * 18. Style 1 with state 2 gives 2 * 18 = 36; style
// 14 with state 1 gives (52 + 1) * 18 = 954, which ends exactly at the sheet's width of 1008.
INSTANTIATE_TEST_SUITE_P(
    Header, SheetCellExamples,
    ::testing::Values(SheetCellCase{"FirstStyleUncheckedDisabled",
                                    1,
                                    GlyphState::UncheckedDisabled,
                                    {36, 0, 18, 18}},
                      SheetCellCase{"LastStyleChecked", 14, GlyphState::Checked, {954, 0, 18, 18}}),
    test::CaseName());

}  // namespace
}  // namespace skorvik
