#include "app/desktop/window_fonts.h"

#include <cmath>

#include <QFontDatabase>

namespace skorvik {
namespace {

// The families the form names, each with the installed face that stands in
// where the desktop lacks it.
QString InstalledFamily(const QString& designed) {
    if (QFontDatabase::hasFamily(designed)) return designed;
    if (designed == QLatin1String("MS Sans Serif")) return QStringLiteral("Liberation Sans");
    if (designed == QLatin1String("Courier")) return QStringLiteral("Liberation Mono");
    return designed;
}

QFont PixelFont(const QFont& designed) {
    QFont font(InstalledFamily(designed.family()));
    font.setPixelSize(static_cast<int>(std::lround(designed.pointSizeF() * 96.0 / 72.0)));
    font.setStyle(QFont::StyleNormal);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace

QFont WindowFont(const QFont& designed) { return PixelFont(designed); }

QFont PaneFont(const QFont& designed) {
    QFont font = PixelFont(designed);
    font.setFixedPitch(true);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

}  // namespace skorvik
