/*
 * Collects the picture's distinct colours, gives each a palette index with the key fixed at
 * kKeyIndex, then maps the pixels top row first through that table for BmpFile.
 */
#include "tools/glyph_sheet/sheet_bitmap.h"

#include <map>
#include <set>

#include "tools/common/indexed_bitmap.h"

namespace skorvik::glyphs {

std::optional<QByteArray> SheetBmp(const QImage& picture, QRgb keyColour) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    // RGB32 pixels read back with full alpha, so the key needs it too to be found among them.
    const QRgb key = keyColour | 0xff000000u;
    std::set<QRgb> colours;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) colours.insert(rgb.pixel(x, y));
    if (colours.size() > 256 || colours.count(key) == 0) return std::nullopt;

    std::map<QRgb, std::uint8_t> index{{key, kKeyIndex}};
    int next = 0;
    for (QRgb colour : colours) {
        if (colour == key) continue;
        // Steps over the key's slot: with 256 colours the other 255 take 0..252, 254 and 255.
        if (next == kKeyIndex) ++next;
        index[colour] = static_cast<std::uint8_t>(next++);
    }
    std::vector<QRgb> palette(256, 0);
    for (const auto& [colour, at] : index) palette[at] = colour;

    skorvik::tools::IndexedPixels pixels{rgb.width(), rgb.height(), {}};
    pixels.indices.reserve(static_cast<std::size_t>(rgb.width() * rgb.height()));
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) pixels.indices.push_back(index[rgb.pixel(x, y)]);
    return skorvik::tools::BmpFile(pixels, 8, palette);
}

}  // namespace skorvik::glyphs
