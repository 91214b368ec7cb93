#pragma once

#include <QColor>
#include <QImage>

namespace skorvik {

// A glyph made opaque on a background: every pixel whose colour equals the
// glyph's bottom-left pixel (its transparent colour) becomes `background`,
// every other pixel keeps its colour. The glyph's own alpha channel is not
// consulted; only the colour counts.
//   magenta cell of the sheet on grey   -> the picture on grey
//   user glyph with a white bottom-left -> all its white pixels take `background`
QImage KeyedGlyph(const QImage& glyph, const QColor& background);

}  // namespace skorvik
