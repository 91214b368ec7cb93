#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include "controls/glyph_state.h"

namespace skorvik {

// The glyph sheet is one row of square cells, each as wide as the sheet is
// high; every style takes four cells, one per GlyphState in its order.
// The built-in sheet is 1008x18: 56 cells, 14 styles.

// Styles in a sheet: width / (4 * height); 1008x18 -> 14, a null sheet -> 0.
int StyleCount(const QImage& sheet);

// The cell of a 1-based style and a state, as a square of the sheet's height:
// for an 18-high sheet, (style 1, UncheckedDisabled) -> x 36,
// (style 14, Checked) -> x 954.
QRect SheetCell(const QImage& sheet, int style, GlyphState state);

// Reads a sheet from a file or resource path as 32-bit RGB; a missing or
// unreadable picture gives a null image (no message).
QImage LoadGlyphSheet(const QString& path);

// The sheet every check box of the program shares. Loaded from the resource
// ":/CHECKBOX" at the first call; the controls module makes that first call
// when the application object is created, before any window exists. A null
// image when loading failed; the check boxes then draw no sheet glyph.
QImage& GlyphSheet();

}  // namespace skorvik
