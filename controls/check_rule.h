#pragma once

namespace vek {

// Whether a check box takes a new Checked value.
//   same value                          -> false (nothing to do)
//   GroupIndex 0, any change            -> true
//   GroupIndex 3, AllowAllUp,  on->off  -> true  (the group may be left empty)
//   GroupIndex 3, !AllowAllUp, on->off  -> false (only another member unchecks it)
//   GroupIndex -1, on->off              -> false (a latch stays checked)
//   any GroupIndex, off->on             -> true
bool CheckRuleTakes(bool current, bool wanted, int groupIndex, bool allowAllUp);

}  // namespace vek
