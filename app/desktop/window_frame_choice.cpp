#include "app/desktop/window_frame_choice.h"

#include <QGuiApplication>

#include "app/desktop/compositor_decorations.h"

namespace skorvik {

namespace {

bool IsWayland(QStringView platformName) { return platformName.startsWith(u"wayland"); }

}  // namespace

bool DrawsOwnWindowFrame(QStringView platformName, bool compositorDrawsFrames) {
    return IsWayland(platformName) && !compositorDrawsFrames;
}

bool DrawsOwnWindowFrame() {
    const QString platform = QGuiApplication::platformName();
    // Only a Wayland session is worth a connection of its own.
    return IsWayland(platform) && DrawsOwnWindowFrame(platform, CompositorDrawsFrames());
}

}  // namespace skorvik
