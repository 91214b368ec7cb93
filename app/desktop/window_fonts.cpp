/*
 * Builds both fonts through one helper, which falls back to the second family when the first is
 * not installed and sizes in pixels, so the screen's dpi does not change the text size.
 */
#include "app/desktop/window_fonts.h"

#include <QFontDatabase>

namespace skorvik {
namespace {

QFont PixelFont(const QString& preferred, const QString& fallback, int pixelSize) {
    QFont font(QFontDatabase::hasFamily(preferred) ? preferred : fallback);
    font.setPixelSize(pixelSize);
    font.setStyle(QFont::StyleNormal);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace

QFont WindowFont() {
    return PixelFont(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), 11);
}

QFont PaneFont() {
    QFont font = PixelFont(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"), 12);
    font.setFixedPitch(true);
    // Guides Qt's substitution if neither family is installed.
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

}  // namespace skorvik
