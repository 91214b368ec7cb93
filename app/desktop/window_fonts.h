#pragma once

#include <QFont>

namespace skorvik {

// The window's font as this desktop draws it: the form's family where it is
// installed, else a stand-in with Cyrillic that the set-up script installs
// ("Liberation Sans" for "MS Sans Serif"), at the form's point size on a
// 96-dpi screen, in pixels (8 points: 11 pixels), upright and of normal
// weight. The window is laid out in pixels, so its text must be too.
QFont WindowFont(const QFont& designed);

// The same for a result pane's font ("Courier" at 9 points, 12 pixels, with
// "Liberation Mono" standing in), kept fixed pitch: the report lines are
// padded with blanks so their values line up.
QFont PaneFont(const QFont& designed);

}  // namespace skorvik
