#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace skorvik {

// Where a window's client area goes so that the whole window, frame and
// title bar included, is centred on `screen`: never past the screen's top
// or left edge, so a window larger than the screen shows its title bar and
// its top left corner. Halves are rounded down.
//   CentredClientTopLeft({0, 0, 1280, 1024}, {737, 463}, {}) == {271, 280}
QPoint CentredClientTopLeft(const QRect& screen, const QSize& client, const QMargins& frame);

// The frame as read from the window system, or none while it is still being
// built. KWin (X11, and Xwayland under its Wayland compositor) reparents a
// new window into a 1x1 frame and sizes the frame a moment later; read in
// between, the toolkit's margins are negative, (0, 0, -736, -462) for the
// 737x463 window. Centred with those, the whole window counted as 1x1 and
// its top left corner landed at the screen's centre, which the window
// manager then pushed into the bottom right corner. No frame makes a window
// smaller, so a negative margin means "not known yet".
QMargins SettledFrame(const QMargins& read);

}  // namespace skorvik
