/*
 * Swaps a picture's key colour for a background on a converted copy, leaving the caller's image
 * unchanged.
 */
#include "controls/keyed_glyph.h"

namespace skorvik {

QImage KeyedGlyph(const QImage& glyph, const QColor& background) {
    // RGB32 pixels carry a fixed alpha byte of 255, so the comparison below depends on colour
    // alone.
    QImage keyed = glyph.convertToFormat(QImage::Format_RGB32);
    if (keyed.isNull()) return keyed;
    const QRgb key = keyed.pixel(0, keyed.height() - 1);
    const QRgb fill = background.rgb();
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if (line[x] == key) line[x] = fill;
        }
    }
    return keyed;
}

}  // namespace skorvik
