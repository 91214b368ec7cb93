/*
 * Filters requests for a checked value: repeats are turned down, and group settings can block
 * unchecking but not checking.
 */
#include "controls/check_rule.h"

namespace vek {

bool CheckRuleTakes(bool current, bool wanted, int groupIndex, bool allowAllUp) {
    if (wanted == current) return false;
    const bool unchecking = current && !wanted;
    if (unchecking && groupIndex != 0 && !(groupIndex > 0 && allowAllUp)) return false;
    return true;
}

}  // namespace vek
