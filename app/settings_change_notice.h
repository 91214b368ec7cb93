#pragma once

#include <QByteArray>

namespace skorvik {

// Whether a native window message announces changed system settings (on
// Windows WM_SETTINGCHANGE, sent among others when the user changes the
// regional settings). Always false on other platforms, where Qt reports a
// locale change as QEvent::LocaleChange.
bool IsSettingsChangeNotice(const QByteArray& eventType, const void* message);

}  // namespace skorvik
