#pragma once

#include <functional>

class QWidget;

namespace skorvik {

// Maps a top-level window of fixed size with size hints that say only that.
//
// On a scaled X11 screen (QT_SCALE_FACTOR or Xft.dpi above 96) the toolkit
// gives every window a resize increment and a base size in WM_NORMAL_HINTS:
// 2x2 and -2x-2 at scale 1.5 and 2. They mean nothing for a window whose
// minimum and maximum size agree, but jwm shows such a window, if it is
// large, full-screen and without its frame. A window manager reads the hints
// when it takes the window on, at its first map; so `map` (which shows the
// window) runs with the X server held, and the hints of a fixed-size window
// lose increment and base before any other client sees them. Anywhere else
// (another platform, a resizable window) `map` simply runs.
void MapWithFixedSizeHints(QWidget& window, const std::function<void()>& map);

}  // namespace skorvik
