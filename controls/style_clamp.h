#pragma once

namespace vek {

// The style a check box keeps when asked for `value`, given how many styles
// the glyph sheet holds: at least 1, at most styleCount.
//   ClampStyle(0, 14) == 1, ClampStyle(-5, 14) == 1, ClampStyle(7, 14) == 7,
//   ClampStyle(15, 14) == 14, ClampStyle(100, 14) == 14.
// Without a sheet (styleCount 0) there is nothing to choose from: always 1.
int ClampStyle(int value, int styleCount);

}  // namespace vek
