#pragma once

// Where the parts of a check box stand and how large it makes itself. Every
// rule here is a pure function of sizes; the worked examples are run by
// controls/tests/check_box_geometry_test.cpp.

#include <QRect>
#include <QSize>

#include "controls/vekCheckBox.h"

namespace skorvik {

// The room reserved for the glyph: as wide as the wider and as high as the
// higher of the two pictures a check box can show (its checked and unchecked
// source), so toggling never moves anything. An absent source counts as 0x0.
//   GlyphBoxSize({18, 18}, {18, 18}) == {18, 18}
//   GlyphBoxSize({24, 24}, {18, 18}) == {24, 24}
//   GlyphBoxSize({30, 10}, {12, 20}) == {30, 20}
//   GlyphBoxSize({0, 0},   {0, 0})   == {0, 0}
QSize GlyphBoxSize(QSize checkedSource, QSize uncheckedSource);

// Where the glyph box stands in a control of the given size: vertically
// centred (integer division, so it may start above the top when the control
// is lower than the box), at the left edge for taRightJustify and at the
// right edge for taLeftJustify.
//   (taRightJustify, 72x18, 18x18) -> left 0,  top 0, 18x18
//   (taLeftJustify,  72x18, 18x18) -> left 54, top 0, 18x18
//   (taRightJustify, 50x10, 18x18) -> left 0,  top -4, 18x18
QRect GlyphBoxRect(TvekCBAlignment alignment, QSize control, QSize box);

// Where a glyph picture of `glyph` size stands inside `box`: centred, by
// integer division. An 18x18 sheet cell in a 24x24 box sits 3 right, 3 down.
QRect GlyphPlace(const QRect& box, QSize glyph);

// The caption rectangle T of a check box: the text's room, on which the focus
// outline is drawn; the text itself goes one pixel inside it. With c the text
// top that centres it, (control height - text height) / 2:
//   taRightJustify: edges (W + 2, c - 1, W + tw + 6, c + th + 1), 4 pixels
//                   wider and 2 higher than the text, right of the glyph;
//   taLeftJustify:  edges (0, c - 2, tw + 2, c + th + 2), 2 pixels wider and
//                   4 higher, so the text stands one pixel above the centre.
// Then the top is raised to at least 0, the
// bottom lowered to at most the control height, and the right lowered to at
// most the control width (taRightJustify) or to just left of the glyph box,
// width - W - 2 (taLeftJustify).
// Examples, control 72x18, glyph box width W 18, text 50x13 (c = 2):
//   taRightJustify: edges (20, 1, 74, 16) clamped to (20, 1, 72, 16)
//   taLeftJustify:  edges (0, 0, 52, 17)
// Right and bottom are one past the rectangle; the result may be empty.
QRect CaptionRect(TvekCBAlignment alignment, QSize control, int glyphWidth, QSize text);

// The size a check box fits itself to: the caption's width plus the glyph
// box's width plus 4, and the glyph box's height, but at least the font's
// text height + 2. It does not depend on the alignment.
//   FittedSize({18, 18}, 70, 13) == {92, 18}   (sheet glyph, 13-pixel font)
//   FittedSize({24, 24}, 70, 13) == {98, 24}   (a 24x24 user glyph)
//   FittedSize({0, 0},   70, 13) == {74, 15}   (no glyph sheet, no user glyph)
//   FittedSize({18, 18}, 0, 20)  == {22, 22}   (a large font, empty caption)
QSize FittedSize(QSize glyphBox, int captionWidth, int textHeight);

}  // namespace skorvik
