/*
 * Builds a palette bitmap in memory by appending its parts to byte arrays. The whole-file function
 * makes the rows and the information block first, because the file header in front of them needs
 * their sizes. Numbers are split into bytes by shifting, so the result does not depend on the
 * machine's byte order.
 */
#include "tools/common/indexed_bitmap.h"

namespace skorvik::tools {

void AppendU16(QByteArray& out, std::uint16_t value) {
    out.append(static_cast<char>(value & 0xff));
    out.append(static_cast<char>((value >> 8) & 0xff));
}

void AppendU32(QByteArray& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((value >> shift) & 0xff));
}

QByteArray BitmapRows(const IndexedPixels& pixels, int bitsPerPixel) {
    // Rounds the row's bits up to whole 32-bit units: 9 pixels of 4 bits are 36 bits, giving 67 /
    // 32 = 2 units, or 8 bytes.
    const int rowBytes = (pixels.width * bitsPerPixel + 31) / 32 * 4;
    const unsigned mask = (1u << bitsPerPixel) - 1;
    QByteArray out;
    for (int y = pixels.height - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < pixels.width; ++x) {
            // Without the mask, a too large index would spill into the neighbouring pixel's bits.
            const unsigned index =
                pixels.indices[static_cast<std::size_t>(y * pixels.width + x)] & mask;
            const int bit = x * bitsPerPixel;
            // At 4 bits, pixel 0 is shifted by 4 and pixel 1 by 0. This needs a depth that divides
            // 8, so that no pixel crosses a byte boundary.
            const int shift = 8 - bitsPerPixel - bit % 8;
            row[bit / 8] =
                static_cast<char>(static_cast<unsigned char>(row[bit / 8]) | index << shift);
        }
        out.append(row);
    }
    return out;
}

QByteArray BitmapInfo(int width, int heightField, int bitsPerPixel, std::uint32_t imageBytes,
                      const std::vector<QRgb>& palette) {
    QByteArray out;
    AppendU32(out, 40);
    AppendU32(out, static_cast<std::uint32_t>(width));
    AppendU32(out, static_cast<std::uint32_t>(heightField));
    AppendU16(out, 1);
    AppendU16(out, static_cast<std::uint16_t>(bitsPerPixel));
    AppendU32(out, 0);
    AppendU32(out, imageBytes);
    AppendU32(out, 0);
    AppendU32(out, 0);
    AppendU32(out, static_cast<std::uint32_t>(palette.size()));
    AppendU32(out, 0);
    // The fourth byte is zero padding; the colour's alpha is dropped.
    for (QRgb colour : palette) {
        out.append(static_cast<char>(qBlue(colour)));
        out.append(static_cast<char>(qGreen(colour)));
        out.append(static_cast<char>(qRed(colour)));
        out.append('\0');
    }
    return out;
}

QByteArray BmpFile(const IndexedPixels& pixels, int bitsPerPixel,
                   const std::vector<QRgb>& palette) {
    const QByteArray rows = BitmapRows(pixels, bitsPerPixel);
    const QByteArray info = BitmapInfo(pixels.width, pixels.height, bitsPerPixel,
                                       static_cast<std::uint32_t>(rows.size()), palette);
    // The rows start after the 14-byte file header, the 40-byte information header and 4 bytes per
    // palette colour: 62 for two colours.
    const auto rowsAt = static_cast<std::uint32_t>(14 + info.size());
    QByteArray out;
    out.append("BM");
    AppendU32(out, rowsAt + static_cast<std::uint32_t>(rows.size()));
    AppendU16(out, 0);
    AppendU16(out, 0);
    AppendU32(out, rowsAt);
    out.append(info);
    out.append(rows);
    return out;
}

}  // namespace skorvik::tools
