/*
 * Reserves room for a check box's glyph and centres the current picture in it, so pictures of
 * different sizes can alternate without moving the layout.
 */
#include "controls/glyph_box.h"

#include <algorithm>

namespace vek {

QSize GlyphBoxSize(QSize checkedSource, QSize uncheckedSource) {
    const int width = std::max({0, checkedSource.width(), uncheckedSource.width()});
    const int height = std::max({0, checkedSource.height(), uncheckedSource.height()});
    return {width, height};
}

QRect GlyphBoxRect(TvekCBAlignment alignment, QSize control, QSize box) {
    const int top = (control.height() - box.height()) / 2;
    const int left = alignment == taLeftJustify ? control.width() - box.width() : 0;
    return {left, top, box.width(), box.height()};
}

QRect GlyphPlace(const QRect& box, QSize glyph) {
    // The offset is added to the box's own corner, which keeps the result in the control's
    // coordinates: a box at left 54, 24 wide, puts an 18-wide glyph at 57.
    const int left = box.left() + (box.width() - glyph.width()) / 2;
    const int top = box.top() + (box.height() - glyph.height()) / 2;
    return {left, top, glyph.width(), glyph.height()};
}

}  // namespace vek
