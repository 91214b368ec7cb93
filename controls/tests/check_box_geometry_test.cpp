// The worked examples of controls/check_box_geometry.h, exactly as written
// there. Rectangles and sizes are compared as plain numbers, which GoogleTest
// prints.

#include "controls/check_box_geometry.h"

#include <array>
#include <utility>

#include <gtest/gtest.h>

#include "test_support/table_case.h"

namespace skorvik {
namespace {

using test::PrintTo;

using Dimensions = std::pair<int, int>;  // width, height
using Place = std::array<int, 4>;        // left, top, width, height
using Edges = std::array<int, 4>;        // left, top, right, bottom; right and bottom one past

Dimensions DimensionsOf(QSize size) { return {size.width(), size.height()}; }
Place PlaceOf(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }
// Adds the size to the origin because QRect::right() is x + width - 1, one less than the edge the
// examples use: left 20 and width 52 give 72.
Edges EdgesOf(const QRect& r) { return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()}; }

// One row of the example table: two picture sizes and the box that has to hold both.
struct GlyphBoxSizeCase {
    const char* name;
    QSize checkedSource;
    QSize uncheckedSource;
    Dimensions box;
};

// Binds the tests below to one row type; GetParam returns the row being run.
class GlyphBoxSizeExamples : public ::testing::TestWithParam<GlyphBoxSizeCase> {};

TEST_P(GlyphBoxSizeExamples, HoldsBothPictures) {
    const GlyphBoxSizeCase& c = GetParam();
    EXPECT_EQ(DimensionsOf(GlyphBoxSize(c.checkedSource, c.uncheckedSource)), c.box);
}

// The last argument names the cases; GoogleTest needs names that are unique within the suite and
// made of letters, digits or underscores. In the third row the width comes from 30x10 and the
// height from 12x20, giving 30x20, a size neither picture has.
INSTANTIATE_TEST_SUITE_P(
    Header, GlyphBoxSizeExamples,
    ::testing::Values(GlyphBoxSizeCase{"TwoSheetCells", {18, 18}, {18, 18}, {18, 18}},
                      GlyphBoxSizeCase{"LargerCheckedPicture", {24, 24}, {18, 18}, {24, 24}},
                      GlyphBoxSizeCase{
                          "WidthAndHeightFromDifferentPictures", {30, 10}, {12, 20}, {30, 20}},
                      GlyphBoxSizeCase{"NoPictures", {0, 0}, {0, 0}, {0, 0}}),
    test::CaseName());

struct GlyphBoxRectCase {
    const char* name;
    TvekCBAlignment alignment;
    QSize control;
    QSize box;
    Place place;
};

class GlyphBoxRectExamples : public ::testing::TestWithParam<GlyphBoxRectCase> {};

// Compares the size as well as the position, so a box shrunk to fit a low control would fail.
TEST_P(GlyphBoxRectExamples, StandsAtTheGlyphsEdgeVerticallyCentred) {
    const GlyphBoxRectCase& c = GetParam();
    EXPECT_EQ(PlaceOf(GlyphBoxRect(c.alignment, c.control, c.box)), c.place);
}

// The left-justified row is 72 - 18 = 54. In the low control (10 - 18) / 2 = -4, which has to stay
// negative instead of being raised to 0.
INSTANTIATE_TEST_SUITE_P(
    Header, GlyphBoxRectExamples,
    ::testing::Values(
        GlyphBoxRectCase{
            "RightJustifiedAtTheLeftEdge", taRightJustify, {72, 18}, {18, 18}, {0, 0, 18, 18}},
        GlyphBoxRectCase{
            "LeftJustifiedAtTheRightEdge", taLeftJustify, {72, 18}, {18, 18}, {54, 0, 18, 18}},
        GlyphBoxRectCase{
            "LowControlStartsAboveTheTop", taRightJustify, {50, 10}, {18, 18}, {0, -4, 18, 18}}),
    test::CaseName());

// Here the box is a rectangle, not a size, because the picture's place is counted from the box's
// corner.
struct GlyphPlaceCase {
    const char* name;
    QRect box;
    QSize glyph;
    Place place;
};

class GlyphPlaceExamples : public ::testing::TestWithParam<GlyphPlaceCase> {};

TEST_P(GlyphPlaceExamples, CentresThePicture) {
    const GlyphPlaceCase& c = GetParam();
    EXPECT_EQ(PlaceOf(GlyphPlace(c.box, c.glyph)), c.place);
}

// (24 - 18) / 2 = 3 on both axes; with the box at 0, 0 the result is the bare offset.
INSTANTIATE_TEST_SUITE_P(
    Header, GlyphPlaceExamples,
    ::testing::Values(GlyphPlaceCase{
        "SheetCellInATwentyFourPixelBox", QRect(0, 0, 24, 24), {18, 18}, {3, 3, 18, 18}}),
    test::CaseName());

// Only the width of the glyph box enters the caption rule, so its height is not part of the row.
struct CaptionRectCase {
    const char* name;
    TvekCBAlignment alignment;
    QSize control;
    int glyphWidth;
    QSize text;
    Edges edges;
};

class CaptionRectExamples : public ::testing::TestWithParam<CaptionRectCase> {};

// Place and Edges are the same array type, so using PlaceOf here would compile and then compare a
// width with a right edge.
TEST_P(CaptionRectExamples, SurroundsTheTextWithinTheControl) {
    const CaptionRectCase& c = GetParam();
    EXPECT_EQ(EdgesOf(CaptionRect(c.alignment, c.control, c.glyphWidth, c.text)), c.edges);
}

// Both rows have c = (18 - 13) / 2 = 2. Right-justified, the left edge is 18 + 2 = 20, the top 2 -
// 1 = 1 and the bottom 2 + 13 + 1 = 16. Left-justified, the top is 2 - 2 = 0, the bottom 2 + 13 +
// 2 = 17, and both candidates for the right edge, 50 + 2 and 72 - 18 - 2, are 52.
INSTANTIATE_TEST_SUITE_P(Header, CaptionRectExamples,
                         ::testing::Values(
                             // Unclamped the right edge would be 74.
                             CaptionRectCase{"RightJustifiedClampedToTheControlWidth",
                                             taRightJustify,
                                             {72, 18},
                                             18,
                                             {50, 13},
                                             {20, 1, 72, 16}},
                             CaptionRectCase{"LeftJustifiedStandsOnePixelHigher",
                                             taLeftJustify,
                                             {72, 18},
                                             18,
                                             {50, 13},
                                             {0, 0, 52, 17}}),
                         test::CaseName());

// The text height is given apart from the caption width, so a row can describe an empty caption
// that still has a font height.
struct FittedSizeCase {
    const char* name;
    QSize glyphBox;
    int captionWidth;
    int textHeight;
    Dimensions size;
};

class FittedSizeExamples : public ::testing::TestWithParam<FittedSizeCase> {};

TEST_P(FittedSizeExamples, HoldsGlyphAndCaption) {
    const FittedSizeCase& c = GetParam();
    EXPECT_EQ(DimensionsOf(FittedSize(c.glyphBox, c.captionWidth, c.textHeight)), c.size);
}

// The rows differ in what decides the height: 18 and 24 beat 13 + 2 = 15, without a glyph 15 wins
// over 0, and the large font's 20 + 2 = 22 beats 18. The 4 extra pixels of width stay even when
// the caption is empty: 0 + 18 + 4 = 22.
INSTANTIATE_TEST_SUITE_P(
    Header, FittedSizeExamples,
    ::testing::Values(FittedSizeCase{"SheetGlyphThirteenPixelFont", {18, 18}, 70, 13, {92, 18}},
                      FittedSizeCase{"UserGlyphTwentyFourPixels", {24, 24}, 70, 13, {98, 24}},
                      FittedSizeCase{"NoSheetNoUserGlyph", {0, 0}, 70, 13, {74, 15}},
                      FittedSizeCase{"LargeFontEmptyCaption", {18, 18}, 0, 20, {22, 22}}),
    test::CaseName());

}  // namespace
}  // namespace skorvik
