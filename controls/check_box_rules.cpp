/*
 * Decides from its arguments alone whether a checked value is accepted and which style number is
 * kept.
 */
#include "controls/check_box_rules.h"

namespace skorvik {

bool CheckRuleTakes(bool current, bool wanted, int groupIndex, bool allowAllUp) {
    if (wanted == current) return false;
    const bool unchecking = current && !wanted;
    if (unchecking && groupIndex != 0 && !(groupIndex > 0 && allowAllUp)) return false;
    return true;
}

int ClampStyle(int value, int styleCount) {
    int style = value < 1 ? 1 : value;
    if (styleCount < style) style = styleCount;
    // A styleCount of 0 has pulled style down to 0 by now, so the lower limit is applied again.
    return style < 1 ? 1 : style;
}

}  // namespace skorvik
