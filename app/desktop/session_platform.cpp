/*
 * Chooses the Qt platform from the environment and writes the choice back there, where Qt reads it
 * on constructing the application. PreferredPlatform only decides; PreferSessionPlatform does the
 * reading and writing.
 */
#include "app/desktop/session_platform.h"

#include <QtGlobal>

namespace skorvik {

QByteArray PreferredPlatform(QByteArrayView requested, QByteArrayView x11Display,
                             QByteArrayView waylandDisplay) {
    // qgetenv returns an empty array for an unset variable, so unset and empty count alike.
    if (!requested.isEmpty() || x11Display.isEmpty() || waylandDisplay.isEmpty()) return {};
    return QByteArrayLiteral("xcb");
}

void PreferSessionPlatform() {
    const QByteArray platform = PreferredPlatform(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                                                  qgetenv("WAYLAND_DISPLAY"));
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
    // Read by the Wayland platform alone; the X11 one ignores it.
    if (!qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION"))
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
}

}  // namespace skorvik
