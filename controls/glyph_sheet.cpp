#include "controls/glyph_sheet.h"

// Resource registration lives in the controls library's own object files;
// a static library has to ask for it explicitly, outside any namespace.
static void RegisterControlsResources() { Q_INIT_RESOURCE(controls_glyphs); }

namespace skorvik {

namespace {

constexpr int CellsPerStyle = static_cast<int>(AllGlyphStates.size());

}  // namespace

int StyleCount(const QImage& sheet) {
    if (sheet.isNull()) return 0;
    return sheet.width() / (CellsPerStyle * sheet.height());
}

QRect SheetCell(const QImage& sheet, int style, GlyphState state) {
    const int side = sheet.height();
    return {side * ((style - 1) * CellsPerStyle + static_cast<int>(state)), 0, side, side};
}

QImage LoadGlyphSheet(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

QImage& GlyphSheet() {
    static QImage sheet = [] {
        RegisterControlsResources();
        return LoadGlyphSheet(QStringLiteral(":/CHECKBOX"));
    }();
    return sheet;
}

}  // namespace skorvik
