#pragma once

// The two value rules of a check box; their worked examples are run by
// controls/tests/check_box_rules_test.cpp.

namespace skorvik {

// Whether a check box takes a new Checked value.
//   same value                          -> false (nothing to do)
//   GroupIndex 0, any change            -> true
//   GroupIndex 3, AllowAllUp,  on->off  -> true  (the group may be left empty)
//   GroupIndex 3, !AllowAllUp, on->off  -> false (only another member unchecks it)
//   GroupIndex -1, on->off              -> false (a latch stays checked)
//   any GroupIndex, off->on             -> true
bool CheckRuleTakes(bool current, bool wanted, int groupIndex, bool allowAllUp);

// The style a check box keeps when asked for `value`, given how many styles
// the glyph sheet holds: at least 1, at most styleCount.
//   ClampStyle(0, 14) == 1, ClampStyle(-5, 14) == 1, ClampStyle(7, 14) == 7,
//   ClampStyle(15, 14) == 14, ClampStyle(100, 14) == 14.
// Without a sheet (styleCount 0) there is nothing to choose from: always 1.
int ClampStyle(int value, int styleCount);

}  // namespace skorvik
