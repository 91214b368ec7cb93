/*
 * Recognises a settings broadcast from a native message; the type tag and null tests come first
 * because the cast to MSG relies on both.
 */
#include "app/settings_change_notice.h"

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace skorvik {

#ifdef Q_OS_WIN

bool IsSettingsChangeNotice(const QByteArray& eventType, const void* message) {
    if (eventType != "windows_generic_MSG" || message == nullptr) return false;
    return static_cast<const MSG*>(message)->message == WM_SETTINGCHANGE;
}

#else

bool IsSettingsChangeNotice(const QByteArray&, const void*) { return false; }

#endif

}  // namespace skorvik
