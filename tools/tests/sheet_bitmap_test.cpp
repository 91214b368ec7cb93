// How the glyph sheet's colours become palette indices.
#include "tools/glyph_sheet/sheet_bitmap.h"

#include <vector>

#include <gtest/gtest.h>

namespace skorvik::glyphs {
namespace {

constexpr QRgb kKey = 0xffff00ff;
// A BMP palette follows the 14-byte file header and the 40-byte info header, so it starts at byte
// 54; its 256 entries of 4 bytes put the pixel rows at byte 1078.
constexpr int kPaletteAt = 14 + 40;
constexpr int kRowsAt = kPaletteAt + 256 * 4;

// A one-row picture of the given colours.
QImage Row(const std::vector<QRgb>& colours) {
    QImage image(static_cast<int>(colours.size()), 1, QImage::Format_RGB32);
    for (std::size_t x = 0; x < colours.size(); ++x)
        image.setPixel(static_cast<int>(x), 0, colours[x]);
    return image;
}

// Entries are stored as blue, green, red and a fourth byte that is ignored here, hence the offsets
// 2, 1, 0.
QRgb PaletteEntry(const QByteArray& file, int index) {
    const auto at = [&](int offset) {
        return static_cast<quint8>(file[kPaletteAt + 4 * index + offset]);
    };
    return qRgb(at(2), at(1), at(0));
}

std::vector<int> Indices(const QByteArray& file, int count) {
    std::vector<int> indices;
    // One byte per pixel. The cast keeps indices above 127 from turning negative where char is
    // signed.
    for (int x = 0; x < count; ++x) indices.push_back(static_cast<quint8>(file[kRowsAt + x]));
    return indices;
}

TEST(SheetBmp, KeyTakesIndex253AndTheOtherColoursAscendingRgb) {
    // Without the key the order is 0x000001, 0x00ff00, 0xffffff, giving 0, 1 and 2 whatever their
    // place in the picture.
    const auto file = SheetBmp(Row({0xff00ff00, kKey, 0xff000001, 0xffffffff}), kKey);
    ASSERT_TRUE(file);
    EXPECT_EQ(Indices(*file, 4), (std::vector<int>{1, kKeyIndex, 0, 2}));
    EXPECT_EQ(PaletteEntry(*file, 0), qRgb(0, 0, 1));
    EXPECT_EQ(PaletteEntry(*file, 1), qRgb(0, 255, 0));
    EXPECT_EQ(PaletteEntry(*file, 2), qRgb(255, 255, 255));
    EXPECT_EQ(PaletteEntry(*file, 3), qRgb(0, 0, 0)) << "unused entries are black";
    EXPECT_EQ(PaletteEntry(*file, kKeyIndex), qRgb(255, 0, 255));
}

// The key sits at x = 0 and blue shade i at x = 1 + i, so the shades are already in ascending
// order.
std::vector<QRgb> KeyAnd(int otherColours) {
    std::vector<QRgb> colours{kKey};
    for (int i = 0; i < otherColours; ++i) colours.push_back(qRgb(0, 0, i));
    return colours;
}

TEST(SheetBmp, ColoursAfterIndex252SkipTheKeysIndex) {
    const auto file = SheetBmp(Row(KeyAnd(255)), kKey);
    ASSERT_TRUE(file);
    // Shades 0 to 252 keep their own number; 253 and 254 move up by one, past the key.
    const std::vector<int> indices = Indices(*file, 256);
    EXPECT_EQ(indices[0], kKeyIndex);
    EXPECT_EQ(indices[1 + 252], 252);
    EXPECT_EQ(indices[1 + 253], 254);
    EXPECT_EQ(indices[1 + 254], 255);
}

TEST(SheetBmp, NothingWithoutTheKeyOrWithMoreThan256Colours) {
    EXPECT_FALSE(SheetBmp(Row({0xff000000, 0xffffffff}), kKey));
    // 257 distinct colours with the key, one too many; the next line has exactly 256.
    EXPECT_FALSE(SheetBmp(Row(KeyAnd(256)), kKey));
    EXPECT_TRUE(SheetBmp(Row(KeyAnd(255)), kKey));
}

}  // namespace
}  // namespace skorvik::glyphs
