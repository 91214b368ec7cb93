/*
 * Brings a requested style number into the available range, never below 1.
 */
#include "controls/style_clamp.h"

namespace vek {

int ClampStyle(int value, int styleCount) {
    int style = value < 1 ? 1 : value;
    if (styleCount < style) style = styleCount;
    return style < 1 ? 1 : style;
}

}  // namespace vek
