#pragma once

#include <QFont>

namespace skorvik {

// The window font: "MS Sans Serif" at 11 pixels (8 points at 96 dpi) where
// that family is installed, else "Liberation Sans" at 11 pixels, a
// proportional face with Cyrillic that the set-up script installs.
QFont WindowFont();

// The font of the result panes: "Courier" at 12 pixels (9 points at 96 dpi)
// where installed, else "Liberation Mono" at 12 pixels. It must be fixed
// pitch: the report lines are padded with blanks so their values line up.
QFont PaneFont();

}  // namespace skorvik
