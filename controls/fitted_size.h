#pragma once

#include <QSize>

namespace vek {

// The size a check box fits itself to: the caption's width plus the glyph
// box's width plus 4, and the glyph box's height, but at least the font's
// text height + 2. It does not depend on the alignment.
//   FittedSize({18, 18}, 70, 13) == {92, 18}   (sheet glyph, 13-pixel font)
//   FittedSize({24, 24}, 70, 13) == {98, 24}   (a 24x24 user glyph)
//   FittedSize({0, 0},   70, 13) == {74, 15}   (no glyph sheet, no user glyph)
//   FittedSize({18, 18}, 0, 20)  == {22, 22}   (a large font, empty caption)
QSize FittedSize(QSize glyphBox, int captionWidth, int textHeight);

}  // namespace vek
