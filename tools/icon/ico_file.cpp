/*
 * Packs square pictures into the bytes of one icon file. Each picture is encoded first, small ones
 * as colour rows plus mask and large ones as PNG, because the directory stands ahead of them and
 * has to give their sizes and offsets. The directory and the final copy walk the list in the same
 * order, so entry i describes picture i.
 */
#include "tools/icon/ico_file.h"

#include <cstdint>

#include "tools/common/indexed_bitmap.h"
#include "tools/icon/main_icon_art.h"
#include "tools/icon/png_file.h"

namespace skorvik::icon {

namespace {

constexpr int kColours = 16;
constexpr int kPngSize = 256;

QByteArray Dib(const QImage& picture) {
    const int size = picture.width();
    tools::IndexedPixels colours{size, size, {}};
    tools::IndexedPixels mask{size, size, {}};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int index = picture.pixelIndex(x, y);
            // Index 16 does not fit in 4 bits, so it goes in as colour 0, and only the mask bit
            // tells it from black (colour 0, mask 0).
            colours.indices.push_back(static_cast<std::uint8_t>(index < kColours ? index : 0));
            mask.indices.push_back(index == kTransparentIndex ? 1 : 0);
        }
    }
    const QList<QRgb> table = picture.colorTable();
    std::vector<QRgb> palette(kColours, qRgb(0, 0, 0));
    for (int i = 0; i < kColours && i < table.size(); ++i)
        palette[static_cast<std::size_t>(i)] = table[i];

    // At 16x16 the colour rows take 16 * 8 = 128 bytes and the mask, 2 bytes a row padded to 4,
    // takes 64.
    const QByteArray colourRows = tools::BitmapRows(colours, 4);
    const QByteArray maskRows = tools::BitmapRows(mask, 1);
    QByteArray out =
        tools::BitmapInfo(size, size * 2, 4,
                          static_cast<std::uint32_t>(colourRows.size() + maskRows.size()), palette);
    out.append(colourRows);
    out.append(maskRows);
    return out;
}

}  // namespace

QByteArray IcoFile(const QList<QImage>& pictures) {
    QList<QByteArray> images;
    for (const QImage& picture : pictures)
        images.append(picture.width() >= kPngSize ? StoredPngFile(picture) : Dib(picture));

    QByteArray out;
    tools::AppendU16(out, 0);
    tools::AppendU16(out, 1);
    tools::AppendU16(out, static_cast<std::uint16_t>(pictures.size()));
    // Five pictures put the first at 6 + 16 * 5 = 86; if that is a 16x16 bitmap of 296 bytes, the
    // next starts at 382.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(pictures.size());
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const int size = pictures[i].width();
        const bool png = size >= kPngSize;
        out.append(static_cast<char>(png ? 0 : size));
        out.append(static_cast<char>(png ? 0 : size));
        out.append(static_cast<char>(png ? 0 : kColours));
        out.append('\0');
        tools::AppendU16(out, 1);
        tools::AppendU16(out, png ? 32 : 4);
        tools::AppendU32(out, static_cast<std::uint32_t>(images[i].size()));
        tools::AppendU32(out, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const QByteArray& image : images) out.append(image);
    return out;
}

}  // namespace skorvik::icon
