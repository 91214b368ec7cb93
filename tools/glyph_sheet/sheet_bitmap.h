#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace glyphs {

// An 8-bit palette Windows bitmap file of `picture`: 14-byte file header,
// 40-byte info header (rows bottom-up, 1 plane, 8 bits, no compression),
// 256 palette entries (blue, green, red, 0) and one index per pixel, rows
// padded to 4 bytes. `keyColour` gets palette index 253; the picture's other
// colours take the other indices in ascending RGB order, unused entries are
// black. Nothing when the picture has more than 256 colours or lacks the key.
//   a 1008x18 sheet -> 14 + 40 + 1024 + 18 * 1008 = 19222 bytes
std::optional<QByteArray> IndexedBmp(const QImage& picture, QRgb keyColour);

inline constexpr int KeyIndex = 253;

}  // namespace glyphs
