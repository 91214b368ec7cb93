#pragma once

#include <QImage>
#include <QRgb>

namespace skorvik::glyphs {

// The transparent background of every cell.
inline constexpr QRgb Magenta = 0xffff00ff;

// Draws the check box's glyph sheet: 14 styles of four 18x18 cells each, one
// per skorvik::GlyphState in its order, side by side on magenta, as a 1008x18
// 32-bit RGB image. Always the same pixels.
QImage DrawGlyphSheet();

}  // namespace skorvik::glyphs
