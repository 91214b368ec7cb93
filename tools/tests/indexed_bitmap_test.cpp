// The worked examples of tools/common/indexed_bitmap.h, and the cases the
// glyph sheet and the icon depend on: the three pixel sizes, padding, and
// rows stored bottom-up. Bytes are written in hex as in the header.
#include "tools/common/indexed_bitmap.h"

#include <vector>

#include <gtest/gtest.h>

namespace skorvik::tools {
namespace {

// Compared as hex text, so a failure shows where the bytes differ.
QByteArray Hex(const char* bytes) { return QByteArray::fromHex(bytes).toHex(' '); }

// `pixels` lists indices from the top row down, while `expected` is in file order. The spacing in
// `expected` is free, as fromHex skips characters that are not hex digits.
struct RowsCase {
    const char* name;
    IndexedPixels pixels;
    int bitsPerPixel;
    const char* expected;
};

// The leftmost pixel goes into the highest bits. In Header1BitExample the first eight pixels,
// 10000001, make 0x81, the ninth makes 0x80, and two zero bytes fill the row to four. In
// OnlyTheLowBitsOfAnIndexCount 0x1f, 0x10 and 0x02 keep f, 0 and 2, giving f0 20.
TEST(BitmapRows, PacksEachRowBottomUpAndPadsItToFourBytes) {
    const RowsCase cases[] = {
        {"Header8BitExample", {3, 2, {1, 2, 3, 4, 5, 6}}, 8, "04 05 06 00  01 02 03 00"},
        {"Header4BitExample", {3, 1, {1, 2, 3}}, 4, "12 30 00 00"},
        {"Header1BitExample", {9, 1, {1, 0, 0, 0, 0, 0, 0, 1, 1}}, 1, "81 80 00 00"},
        {"FourBytesNeedNoPadding", {4, 1, {9, 8, 7, 255}}, 8, "09 08 07 ff"},
        {"FiveBytesArePaddedToEight", {5, 1, {1, 2, 3, 4, 5}}, 8, "01 02 03 04  05 00 00 00"},
        {"EightFourBitPixelsFillFourBytes", {8, 1, {0, 1, 2, 3, 12, 13, 14, 15}}, 4, "01 23 cd ef"},
        {"NineFourBitPixelsTakeEightBytes",
         {9, 1, {1, 1, 1, 1, 1, 1, 1, 1, 15}},
         4,
         "11 11 11 11  f0 00 00 00"},
        {"ThirtyThreeOneBitPixelsTakeEightBytes",
         {33, 1, std::vector<std::uint8_t>(33, 1)},
         1,
         "ff ff ff ff  80 00 00 00"},
        {"FourBitRowsBottomUp",
         {2, 3, {1, 2, 3, 4, 5, 6}},
         4,
         "56 00 00 00  34 00 00 00  12 00 00 00"},
        {"OnlyTheLowBitsOfAnIndexCount", {3, 1, {0x1f, 0x10, 0x02}}, 4, "f0 20 00 00"},
        {"NoPixelsNoBytes", {0, 0, {}}, 8, ""},
    };
    for (const RowsCase& row : cases) {
        // Names the case in a failure message; the EXPECT below lets the remaining cases run after
        // one fails.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(BitmapRows(row.pixels, row.bitsPerPixel).toHex(' '), Hex(row.expected));
    }
}

// `heightField` and `imageBytes` are written as given, not worked out from a picture, which is why
// the icon can pass a doubled height.
struct InfoCase {
    const char* name;
    int width;
    int heightField;
    int bitsPerPixel;
    std::uint32_t imageBytes;
    std::vector<QRgb> palette;
    const char* expected;
};

// The expected text follows the header's fields: its size 0x28 = 40, width, height, one plane,
// bits per pixel, no compression, then the bytes of rows, where 640 is 80 02. The count at byte 32
// is the palette's length, 1 or 2 here. Palette entries follow at byte 40, so 0x112233 becomes 33
// 22 11 00.
TEST(BitmapInfo, WritesTheFortyByteHeaderAndThePaletteAsBlueGreenRedZero) {
    const InfoCase cases[] = {
        {"HeaderExample",
         2,
         3,
         8,
         12,
         {0x112233},
         "28 00 00 00  02 00 00 00  03 00 00 00  01 00  08 00  00 00 00 00"
         "0c 00 00 00  00 00 00 00  00 00 00 00  01 00 00 00  00 00 00 00"
         "33 22 11 00"},
        // The icon's 32-pixel picture: 4 bits and the 1-bit mask below them,
        // so twice the height and 32 x 16 + 32 x 4 = 640 bytes of rows.
        {"IconPicture",
         32,
         64,
         4,
         640,
         {0xff000000, 0xffffffff},
         "28 00 00 00  20 00 00 00  40 00 00 00  01 00  04 00  00 00 00 00"
         "80 02 00 00  00 00 00 00  00 00 00 00  02 00 00 00  00 00 00 00"
         "00 00 00 00  ff ff ff 00"},
        {"AlphaIsNotWritten",
         1,
         1,
         1,
         4,
         {0x80a1b2c3},
         "28 00 00 00  01 00 00 00  01 00 00 00  01 00  01 00  00 00 00 00"
         "04 00 00 00  00 00 00 00  00 00 00 00  01 00 00 00  00 00 00 00"
         "c3 b2 a1 00"},
    };
    for (const InfoCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(
            BitmapInfo(row.width, row.heightField, row.bitsPerPixel, row.imageBytes, row.palette)
                .toHex(' '),
            Hex(row.expected));
    }
}

TEST(BmpFile, HeaderExampleIsTheFileHeaderThenTheInfoThenTheRows) {
    const std::vector<QRgb> palette{0x0000ff, 0xff0000};
    const QByteArray file = BmpFile({2, 1, {1, 0}}, 8, palette);
    // 14 file header + 40 info header + 2 x 4 palette + 4 for one padded row = 66, which is 0x42.
    EXPECT_EQ(file.size(), 66);
    // The first 42 is the letter B of the "BM" mark; the second is the file size. 3e is 62, where
    // the rows begin after the headers and palette.
    EXPECT_EQ(file.first(14).toHex(' '), Hex("42 4d  42 00 00 00  00 00  00 00  3e 00 00 00"));
    // Compared with BitmapInfo's own output, so the exact header bytes are pinned down only in
    // that function's test.
    EXPECT_EQ(file.mid(14, 48), BitmapInfo(2, 1, 8, 4, palette));
    // The two indices in their given order, then two bytes of padding.
    EXPECT_EQ(file.last(4).toHex(' '), Hex("01 00 00 00"));
}

TEST(BmpFile, AGlyphSheetSizedPictureTakes19222BytesWithItsRowsAt1078) {
    // 1008 is a multiple of 4, so the rows need no padding and take 18 x 1008 = 18144 bytes.
    const IndexedPixels sheet{1008, 18, std::vector<std::uint8_t>(1008 * 18, 253)};
    const QByteArray file = BmpFile(sheet, 8, std::vector<QRgb>(256, 0));
    EXPECT_EQ(file.size(), 19222);
    // The size field, low byte first: 0x4b16 = 19222.
    EXPECT_EQ(file.mid(2, 4).toHex(' '), Hex("16 4b 00 00"));
    // The offset of the rows: 14 + 40 + 256 x 4 = 1078 = 0x436. A palette shorter than 256 entries
    // would move it.
    EXPECT_EQ(file.mid(10, 4).toHex(' '), Hex("36 04 00 00"));
}

}  // namespace
}  // namespace skorvik::tools
