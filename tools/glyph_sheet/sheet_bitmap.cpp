#include "tools/glyph_sheet/sheet_bitmap.h"

#include <cstdint>
#include <map>
#include <set>

namespace glyphs {

namespace {

void PutU16(QByteArray& out, std::uint16_t value) {
    out.append(static_cast<char>(value & 0xff));
    out.append(static_cast<char>((value >> 8) & 0xff));
}

void PutU32(QByteArray& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((value >> shift) & 0xff));
}

}  // namespace

std::optional<QByteArray> IndexedBmp(const QImage& picture, QRgb keyColour) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb key = keyColour | 0xff000000u;
    std::set<QRgb> colours;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) colours.insert(rgb.pixel(x, y));
    if (colours.size() > 256 || colours.count(key) == 0) return std::nullopt;

    std::map<QRgb, int> index{{key, KeyIndex}};
    int next = 0;
    for (QRgb colour : colours) {
        if (colour == key) continue;
        if (next == KeyIndex) ++next;
        index[colour] = next++;
    }
    QRgb palette[256] = {};
    for (const auto& [colour, at] : index) palette[at] = colour;

    const int width = rgb.width();
    const int height = rgb.height();
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) + 3u) & ~3u;
    const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(height);
    const std::uint32_t pixelOffset = 14 + 40 + 256 * 4;

    QByteArray out;
    out.append("BM");
    PutU32(out, pixelOffset + pixelBytes);
    PutU16(out, 0);
    PutU16(out, 0);
    PutU32(out, pixelOffset);

    PutU32(out, 40);
    PutU32(out, static_cast<std::uint32_t>(width));
    PutU32(out, static_cast<std::uint32_t>(height));
    PutU16(out, 1);
    PutU16(out, 8);
    PutU32(out, 0);
    PutU32(out, pixelBytes);
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, 256);
    PutU32(out, 0);

    for (QRgb colour : palette) {
        out.append(static_cast<char>(qBlue(colour)));
        out.append(static_cast<char>(qGreen(colour)));
        out.append(static_cast<char>(qRed(colour)));
        out.append('\0');
    }
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) out.append(static_cast<char>(index[rgb.pixel(x, y)]));
        for (std::uint32_t pad = static_cast<std::uint32_t>(width); pad < rowBytes; ++pad)
            out.append('\0');
    }
    return out;
}

}  // namespace glyphs
