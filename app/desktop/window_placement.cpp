/*
 * Works out window positions by pure arithmetic on the values passed in, without asking the window
 * system.
 */
#include "app/desktop/window_placement.h"

#include <algorithm>

namespace skorvik {

QPoint CentredClientTopLeft(const QRect& screen, const QSize& client, const QMargins& frame) {
    const QSize outer = client.grownBy(frame);
    // Spare room is negative for a window larger than the screen: (640 - 741) / 2 = -50 becomes 0.
    const int left = std::max(0, (screen.width() - outer.width()) / 2);
    const int top = std::max(0, (screen.height() - outer.height()) / 2);
    return screen.topLeft() + QPoint(left + frame.left(), top + frame.top());
}

QMargins SettledFrame(const QMargins& read) {
    const bool building =
        read.left() < 0 || read.top() < 0 || read.right() < 0 || read.bottom() < 0;
    return building ? QMargins() : read;
}

}  // namespace skorvik
