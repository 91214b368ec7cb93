#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace skorvik::icon {

// A Windows icon file (.ico) holding each picture, in the order given: up to
// 255 pixels as a 4-bit, 16-colour device-independent bitmap with its 1-bit
// transparency mask, and 256 pixels as a PNG file (StoredPngFile), as
// Windows takes its large icons. Pictures are square Format_Indexed8 images
// whose indices 0..15 are the 16 colours of their colour table and whose
// index 16 is transparent (see main_icon_art.h); in a bitmap, transparent
// pixels are written as colour 0 with the mask bit set.
//
// Layout: a 6-byte header (0, type 1, count), one 16-byte directory entry per
// picture (width, height, 16 colours, 1 plane, 4 bits, size, offset; for a
// PNG: 0 for 256, 0 colours, 1 plane, 32 bits), then each picture: a PNG
// file, or a 40-byte bitmap header with the height doubled, 16 palette
// entries (blue, green, red, 0), the colour rows bottom-up at 4 bits a pixel,
// then the mask rows bottom-up; every row is padded to 4 bytes.
// All numbers little-endian. The output depends only on the pictures.
QByteArray IcoFile(const QList<QImage>& pictures);

}  // namespace skorvik::icon
