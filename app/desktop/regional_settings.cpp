#include "app/desktop/regional_settings.h"

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <QLocale>
#endif

namespace skorvik {

#ifdef Q_OS_WIN

QString UserDecimalPoint() {
    // The user's own locale, not the thread's: a settings change resets
    // the thread to it.
    wchar_t point[8] = {};
    const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, point, 8);
    // A failure (a separator longer than the buffer among others) leaves
    // the decimal point empty, and the forecasts use the point.
    if (length <= 1) return {};
    return QString::fromWCharArray(point, length - 1);
}

bool IsSettingsChangeNotice(const QByteArray& eventType, const void* message) {
    if (eventType != "windows_generic_MSG" || message == nullptr) return false;
    return static_cast<const MSG*>(message)->message == WM_SETTINGCHANGE;
}

#else

QString UserDecimalPoint() { return QLocale::system().decimalPoint(); }

bool IsSettingsChangeNotice(const QByteArray&, const void*) { return false; }

#endif

}  // namespace skorvik
