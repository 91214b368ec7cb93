#include "controls/glyph_sheet.h"

// Resource registration lives in the controls library's own object files;
// a static library has to ask for it explicitly, outside any namespace.
static void RegisterControlsResources() { Q_INIT_RESOURCE(controls_glyphs); }

namespace vek {

int StyleCount(const QImage& sheet) {
    if (sheet.isNull() || sheet.height() == 0) return 0;
    return sheet.width() / (4 * sheet.height());
}

QRect SheetCell(const QImage& sheet, int style, int state) {
    const int side = sheet.height();
    return {side * ((style - 1) * 4 + state), 0, side, side};
}

QImage LoadGlyphSheet(const QString& path) {
    QImage loaded(path);
    if (loaded.isNull()) return {};
    return loaded.convertToFormat(QImage::Format_RGB32);
}

QImage& GlyphSheet() {
    static QImage sheet = [] {
        RegisterControlsResources();
        return LoadGlyphSheet(QStringLiteral(":/CHECKBOX"));
    }();
    return sheet;
}

}  // namespace vek
