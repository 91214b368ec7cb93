/*
 * Works out the caption's edges first, clamps them to the control, and only then converts them to
 * QRect's position and size.
 */
#include "controls/caption_rect.h"

#include <algorithm>

namespace vek {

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
    // Text taller than the control: heights 13 and 10 give c = -1, so taRightJustify's -2 and 13
    // become 0 and 10.
    top = std::max(top, 0);
    bottom = std::min(bottom, control.height());
    return {left, top, right - left, bottom - top};
}

}  // namespace vek
