#pragma once

#include <QByteArrayView>

namespace skorvik {

// Whether `text` (the value of QT_SCALE_FACTOR) is a factor the window can be
// shown at: a number from 0.5 to 8. Zero or less leaves the toolkit with no
// window to show and no way to end, and a factor like 1000 asks for a window
// of gigabytes that never draws.
bool IsUsableScaleFactor(QByteArrayView text);

// Unsets QT_SCALE_FACTOR when it is set to an unusable factor, with one line
// of warning on stderr, so that the window opens at its normal size. Before
// the application object is made.
void IgnoreUnusableScaleFactor();

}  // namespace skorvik
