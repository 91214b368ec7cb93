// Draws the check box's glyph sheet and writes it as an 8-bit Windows bitmap.
// Usage: make_glyph_sheet <output.bmp>
// The committed controls/glyphs/checkbox.bmp is this program's output.

#include <cstdio>

#include <QFile>

#include "tools/glyph_sheet/glyph_art.h"
#include "tools/glyph_sheet/sheet_bitmap.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.bmp>\n", argv[0]);
        return 2;
    }
    const auto bytes =
        skorvik::glyphs::SheetBmp(skorvik::glyphs::DrawGlyphSheet(), skorvik::glyphs::Magenta);
    if (!bytes) {
        std::fprintf(stderr, "make_glyph_sheet: the sheet has too many colours\n");
        return 1;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(*bytes) != bytes->size()) {
        std::fprintf(stderr, "make_glyph_sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
