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

}  // namespace skorvik
