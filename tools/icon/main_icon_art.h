#pragma once

#include <QImage>
#include <QList>

namespace skorvik::icon {

// The program's icon, a lined note pad with a quill pen, drawn pixel by
// pixel in the 16 colours of the classic VGA palette plus transparency.
//
// Pictures come as QImage::Format_Indexed8 with a 17-entry colour table:
// entries 0..15 are the VGA colours, entry 16 (kTransparentIndex) is
// transparent.
// DrawnMainIcon(16) and DrawnMainIcon(32) are the drawn pictures; any other
// size is an error (a null image).
QImage DrawnMainIcon(int size);

// A larger size made from a drawn one by repeating each pixel, so edges stay
// sharp: 48 from 16 (x3), 64, 128 and 256 from 32 (x2, x4, x8).
// Unsupported sizes give a null image.
QImage ScaledMainIcon(int size);

// The pictures of the Windows icon, 16, 24, 32, 48 and 256 pixels: 24 is the
// drawn 16 centred in a transparent border of 4 pixels (no scale by 1.5
// keeps its pixels sharp), the others as above.
QList<QImage> WindowsIconPictures();

inline constexpr int kTransparentIndex = 16;

}  // namespace skorvik::icon
