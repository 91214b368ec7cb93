#pragma once

#include <QByteArray>
#include <QImage>

namespace skorvik::icon {

// A PNG file of the picture as 8-bit RGBA (colour type 6), its image data a
// zlib stream of stored (uncompressed) deflate blocks, and no chunk beyond
// IHDR, IDAT and IEND. Larger than a compressed PNG, but its bytes depend on
// the picture alone, not on the zlib version of whoever draws it: the .ico
// that embeds it is compared byte for byte with the committed one, natively
// and under wine.
QByteArray StoredPngFile(const QImage& picture);

}  // namespace skorvik::icon
