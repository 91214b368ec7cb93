#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QRgb>

// The palette bitmap format of Windows, written byte for byte, for the
// generators of the committed glyph sheet (.bmp) and program icon (.ico).
// All numbers are little-endian. The output depends only on the input.
namespace skorvik::tools {

// A picture as palette indices, one per pixel, the top row first.
struct IndexedPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indices;  // width * height of them
};

// `value` appended low byte first: AppendU16(out, 0x1234) -> 34 12.
void AppendU16(QByteArray& out, std::uint16_t value);
void AppendU32(QByteArray& out, std::uint32_t value);

// The rows of `pixels` as a bitmap stores them: the bottom row first, each
// index in `bitsPerPixel` bits (1, 4 or 8), the leftmost pixel in the most
// significant bits of its byte, and every row padded with zero bytes to a
// multiple of 4 bytes. Only the low `bitsPerPixel` bits of an index count.
//   3x2, 8 bits, {1, 2, 3,  4, 5, 6}     -> 04 05 06 00  01 02 03 00
//   3x1, 4 bits, {1, 2, 3}               -> 12 30 00 00
//   9x1, 1 bit,  {1, 0, 0, 0, 0, 0, 0, 1, 1} -> 81 80 00 00
QByteArray BitmapRows(const IndexedPixels& pixels, int bitsPerPixel);

// The 40-byte bitmap information header and the palette that start both a
// .bmp file's picture and each picture in a .ico file: 40, `width`,
// `heightField` (positive: the rows are stored bottom-up; an icon's picture
// gives twice its height, its transparency mask counted), 1 plane,
// `bitsPerPixel`, 0 (no compression), `imageBytes` (the rows that follow),
// 0 and 0 (no resolution), palette.size() colours used, 0 (all important);
// then each palette colour as blue, green, red, 0.
//   2 wide, 3 high, 8 bits, 12 image bytes, palette {0x112233}
//     -> 28 00 00 00  02 00 00 00  03 00 00 00  01 00  08 00  00 00 00 00
//        0c 00 00 00  00 00 00 00  00 00 00 00  01 00 00 00  00 00 00 00
//        33 22 11 00                                           (44 bytes)
QByteArray BitmapInfo(int width, int heightField, int bitsPerPixel, std::uint32_t imageBytes,
                      const std::vector<QRgb>& palette);

// A whole .bmp file: the 14-byte file header ("BM", the file's size, 0, 0,
// the offset of the rows), BitmapInfo with the picture's own height, and
// BitmapRows.
//   2x1, 8 bits, {1, 0}, palette {0x0000ff, 0xff0000}
//     -> 42 4d  42 00 00 00  00 00  00 00  3e 00 00 00   (66 bytes, rows at 62)
//        BitmapInfo(2, 1, 8, 4, palette)                  (48 bytes)
//        01 00 00 00
//   a 1008x18 sheet, 8 bits, 256 colours -> 14 + 40 + 1024 + 18 * 1008 = 19222 bytes
QByteArray BmpFile(const IndexedPixels& pixels, int bitsPerPixel, const std::vector<QRgb>& palette);

}  // namespace skorvik::tools
