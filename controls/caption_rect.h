#pragma once

#include "controls/vekCheckBox.h"

#include <QRect>
#include <QSize>

namespace vek {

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

}  // namespace vek
