#pragma once

#include <QImage>

#include "controls/glyph_sheet.h"

namespace skorvik::test {

// Puts another picture in place of the module's glyph sheet for one test,
// e.g. a null image for a sheet that failed to load; restores it afterwards.
class SheetSwap {
public:
    explicit SheetSwap(const QImage& replacement) : saved_(GlyphSheet()) {
        GlyphSheet() = replacement;
    }
    ~SheetSwap() { GlyphSheet() = saved_; }
    SheetSwap(const SheetSwap&) = delete;
    SheetSwap& operator=(const SheetSwap&) = delete;

private:
    QImage saved_;
};

}  // namespace skorvik::test
