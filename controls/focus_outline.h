#pragma once

#include <QImage>
#include <QRect>

namespace skorvik {

// The focus outline: a dotted 1-pixel frame along the inside of `rect`
// (logical coordinates), drawn by inverting the colour of every other pixel,
// the ones where x + y is even. Each outline pixel is inverted once, corners
// included, so drawing it twice restores the picture. At a device pixel ratio
// above 1 each logical dot inverts the whole block of device pixels it covers.
// An empty rectangle draws nothing.
void InvertDottedOutline(QImage& image, const QRect& rect);

}  // namespace skorvik
