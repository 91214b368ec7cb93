#pragma once

#include <optional>

#include <QByteArray>
#include <QImage>

namespace skorvik::glyphs {

// The palette index of the sheet's transparent colour.
inline constexpr int kKeyIndex = 253;

// The glyph sheet as an 8-bit .bmp file (see tools/common/indexed_bitmap.h)
// with all 256 palette entries: `keyColour` gets index kKeyIndex, the
// picture's other colours take the other indices in ascending RGB order, and
// unused entries are black. Nothing when the picture has more than 256
// colours or lacks the key.
//   a 1008x18 sheet -> 14 + 40 + 1024 + 18 * 1008 = 19222 bytes
std::optional<QByteArray> SheetBmp(const QImage& picture, QRgb keyColour);

}  // namespace skorvik::glyphs
