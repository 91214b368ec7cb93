#pragma once

#include <QColor>
#include <QPalette>

namespace skorvik {

// The contrast of two colours: (L1 + 0.05) / (L2 + 0.05), with L1 the
// relative luminance of the lighter colour and L2 of the darker, each from
// the sRGB channels linearised. 1 for equal colours, 21 for black on white.
//   ContrastRatio(black, white)                     == 21
//   ContrastRatio(rgb(214, 233, 214), rgb(240, 240, 240)) ~ 1.12
//   ContrastRatio(rgb(214, 233, 214), white)        ~ 1.27
//   ContrastRatio(rgb(214, 233, 214), black)        ~ 16.5
//   ContrastRatio(rgb(48, 140, 198), white)         ~ 3.69
double ContrastRatio(const QColor& a, const QColor& b);

// The least contrast at which text reads, for text of ordinary size.
inline constexpr double kReadableContrast = 4.5;

// `preferred` where it reads on `background` (kReadableContrast or more);
// otherwise black or white, whichever reads better there. One of the two
// always reaches 4.58:1 or more.
//   ReadableOn(rgb(214, 233, 214), rgb(240, 240, 240)) == black
//   ReadableOn(rgb(214, 233, 214), rgb(0, 0, 139))     == rgb(0, 0, 139)
//   ReadableOn(rgb(48, 140, 198), white)               == black
//   ReadableOn(black, rgb(30, 30, 30))                 == white
QColor ReadableOn(const QColor& background, const QColor& preferred);

// The colours of a text area with a fixed `background`, in every colour
// group: `theme`'s own text colour, selection colour and selected-text
// colour where they read, and otherwise the readable choice of ReadableOn
// for the text on the background and for the selected text on the
// selection. The caret needs nothing: the toolkit draws it by inverting
// what lies under it.
QPalette TextAreaColours(const QPalette& theme, const QColor& background);

}  // namespace skorvik
