/*
 * Works out a check box's layout from plain sizes. The larger sides of the two glyph pictures give
 * a glyph box, which is placed at one edge of the control; a picture is then centred in that box,
 * and the caption gets the room beside it. The fitted size adds the same parts up in the other
 * direction.
 */
#include "controls/check_box_geometry.h"

#include <algorithm>

namespace skorvik {

QSize GlyphBoxSize(QSize checkedSource, QSize uncheckedSource) {
    // The 0 keeps a default QSize, whose sides are -1, from giving a negative box.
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
    const int left = box.left() + (box.width() - glyph.width()) / 2;
    const int top = box.top() + (box.height() - glyph.height()) / 2;
    return {left, top, glyph.width(), glyph.height()};
}

QRect CaptionRect(TvekCBAlignment alignment, QSize control, int glyphWidth, QSize text) {
    const int tw = text.width();
    const int th = text.height();
    const int c = (control.height() - th) / 2;
    int left, top, right, bottom;
    if (alignment == taRightJustify) {
        left = glyphWidth + 2;
        top = c - 1;
        right = std::min(glyphWidth + tw + 6, control.width());
        bottom = c + th + 1;
    } else {
        left = 0;
        top = c - 2;
        right = std::min(tw + 2, control.width() - glyphWidth - 2);
        bottom = c + th + 2;
    }
    // Clamping cuts edges off and does not shift the rectangle: a control 10 high with text 13
    // high has c = -1, so taRightJustify turns top -2 into 0 and bottom 13 into 10.
    top = std::max(top, 0);
    bottom = std::min(bottom, control.height());
    return {left, top, right - left, bottom - top};
}

QSize FittedSize(QSize glyphBox, int captionWidth, int textHeight) {
    return {captionWidth + glyphBox.width() + 4, std::max(glyphBox.height(), textHeight + 2)};
}

}  // namespace skorvik
