#pragma once

#include <functional>

class QWidget;

namespace skorvik {

// Watches the application for the first paint of a top-level window. At that
// moment it writes "first-paint-ns <steady clock in ns>" to standard output
// (the clock is the system's monotonic one, so a parent process can compare it
// with its own readings); once the paint is done and control is back in the
// event loop, it calls then(window). Needs a QApplication.
void WatchFirstPaint(std::function<void(QWidget& window)> then);

}  // namespace skorvik
