#pragma once

#include <QByteArray>
#include <QString>

namespace skorvik {

// The user's decimal point as the platform states it now (possibly several
// characters, possibly empty). On Windows it is asked of the system at each
// call: Qt keeps the first answer for the whole run, and the user may change
// the regional settings while the program runs.
QString UserDecimalPoint();

// Whether a native window message announces changed system settings (on
// Windows WM_SETTINGCHANGE, sent among others when the user changes the
// regional settings). Always false on other platforms, where Qt reports a
// locale change as QEvent::LocaleChange.
bool IsSettingsChangeNotice(const QByteArray& eventType, const void* message);

}  // namespace skorvik
