// The rules of controls/focus_outline.h on small black pictures: which device
// pixels turn white ('#'), and that drawing twice restores the picture.

#include "controls/focus_outline.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_support/table_case.h"

namespace skorvik {
namespace {

using test::PrintTo;

using Rows = std::vector<std::string>;

// Draws an outline on a black picture with InvertDottedOutline, turns the device pixels into rows
// of characters and compares them with the rows of the case. Those rows also give the picture its
// size, so a case holds the whole input. Only pure white becomes '#'; any other colour counts as
// not inverted.
Rows RowsOf(const QImage& image) {
    Rows rows;
    for (int y = 0; y < image.height(); ++y) {
        rows.emplace_back();
        for (int x = 0; x < image.width(); ++x)
            rows.back() += image.pixel(x, y) == qRgb(255, 255, 255) ? '#' : '.';
    }
    return rows;
}

struct OutlineCase {
    const char* name;
    qreal devicePixelRatio;
    QRect rect;  // logical
    Rows inverted;
};

class FocusOutlineRules : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(FocusOutlineRules, InvertsEveryOtherOutlinePixelOnceAndTwiceRestores) {
    const OutlineCase& c = GetParam();
    // The width comes from the first row, so a case needs at least one row, and its rows must be
    // equally long. They count device pixels: at ratio 2, six characters are three logical pixels.
    const QSize device(static_cast<int>(c.inverted[0].size()), static_cast<int>(c.inverted.size()));
    QImage image(device, QImage::Format_RGB32);
    image.fill(Qt::black);
    image.setDevicePixelRatio(c.devicePixelRatio);
    const QImage before = image;
    InvertDottedOutline(image, c.rect);
    EXPECT_EQ(RowsOf(image), c.inverted);
    InvertDottedOutline(image, c.rect);
    EXPECT_EQ(image, before);
}

// In the 4x3 rectangle the dots are (0,0), (2,0), (3,1), (0,2) and (2,2); (1,1) has an even sum
// too but lies inside the outline. At ratio 2 the sum is taken on logical pixels, so each dot is a
// 2x2 block.
INSTANTIATE_TEST_SUITE_P(
    Rules, FocusOutlineRules,
    ::testing::Values(
        OutlineCase{
            "DotsWhereXPlusYIsEven", 1.0, QRect(0, 0, 4, 3), {"#.#..", "...#.", "#.#..", "....."}},
        OutlineCase{
            "OnePixelRectangleInvertsItOnce", 1.0, QRect(1, 1, 1, 1), {"...", ".#.", "..."}},
        OutlineCase{"EmptyRectangleDrawsNothing", 1.0, QRect(1, 0, 0, 3), {"...", "...", "..."}},
        OutlineCase{"RatioTwoInvertsWholeBlocks",
                    2.0,
                    QRect(0, 0, 3, 2),
                    {"##..##", "##..##", "..##..", "..##.."}}),
    test::CaseName());

}  // namespace
}  // namespace skorvik
