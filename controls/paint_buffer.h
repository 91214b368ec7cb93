#pragma once

#include <QImage>
#include <QSize>

namespace skorvik {

// The one off-screen image every check box paints into before a single copy
// to the screen. It starts empty and only grows, so painting a small check
// box after a large one allocates nothing; only its top-left part that the
// painting control covers is ever shown.
//
// Returns the buffer at least `logical` x `devicePixelRatio` device pixels in
// each direction (wider first, then higher), with that device pixel ratio
// set, so drawing on it in the control's own coordinates lands on whole
// device pixels.
QImage& PaintBufferFor(QSize logical, qreal devicePixelRatio);

}  // namespace skorvik
