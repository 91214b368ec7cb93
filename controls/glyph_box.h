#pragma once

#include "controls/vekCheckBox.h"

#include <QRect>
#include <QSize>

namespace vek {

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

}  // namespace vek
