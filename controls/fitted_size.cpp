/*
 * Adds up a check box's own size from glyph, caption and font height.
 */
#include "controls/fitted_size.h"

#include <algorithm>

namespace vek {

QSize FittedSize(QSize glyphBox, int captionWidth, int textHeight) {
    return {captionWidth + glyphBox.width() + 4, std::max(glyphBox.height(), textHeight + 2)};
}

}  // namespace vek
