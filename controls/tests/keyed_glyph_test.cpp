// The worked examples of controls/keyed_glyph.h, on 3x2 pictures.

#include "controls/keyed_glyph.h"

#include <vector>

#include <gtest/gtest.h>

#include "test_support/table_case.h"

namespace skorvik {
namespace {

using test::PrintTo;

// Builds small pictures from tables of colours, passes them through KeyedGlyph with grey as the
// background and compares the result as a table again. Picture and RowsOf undo each other, so a
// case is written as plain pixels. The constants have alpha 0xff because QImage::pixel returns
// RGB32 pixels that way.
constexpr QRgb M = 0xffff00ff;  // the sheet's magenta
constexpr QRgb W = 0xffffffff;
constexpr QRgb K = 0xff000000;
constexpr QRgb R = 0xffff0000;
constexpr QRgb G = 0xff808080;  // the background

using Rows = std::vector<std::vector<QRgb>>;

// The width comes from rows[0], so there must be at least one row and no later one may be shorter.
QImage Picture(const Rows& rows) {
    QImage image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
                 QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
    return image;
}

Rows RowsOf(const QImage& image) {
    Rows rows;
    for (int y = 0; y < image.height(); ++y) {
        rows.emplace_back();
        for (int x = 0; x < image.width(); ++x) rows.back().push_back(image.pixel(x, y));
    }
    return rows;
}

struct KeyedGlyphCase {
    const char* name;
    Rows glyph;
    Rows keyed;
};

class KeyedGlyphExamples : public ::testing::TestWithParam<KeyedGlyphCase> {};

TEST_P(KeyedGlyphExamples, TheBottomLeftColourTakesTheBackground) {
    const KeyedGlyphCase& c = GetParam();
    EXPECT_EQ(RowsOf(KeyedGlyph(Picture(c.glyph), QColor(G))), c.keyed);
}

// The key is the first pixel of the last row. In the second case it is white, so all three white
// pixels turn grey; in the first it is magenta, and white stays.
INSTANTIATE_TEST_SUITE_P(
    Header, KeyedGlyphExamples,
    ::testing::Values(
        KeyedGlyphCase{"SheetCellOnGrey", {{M, K, W}, {M, R, M}}, {{G, K, W}, {G, R, G}}},
        KeyedGlyphCase{"UserGlyphWithAWhiteKey", {{W, R, K}, {W, W, K}}, {{G, R, K}, {G, G, K}}}),
    test::CaseName());

}  // namespace
}  // namespace skorvik
