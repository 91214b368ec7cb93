#pragma once

#include <QStringView>

namespace skorvik {

// Whether the program draws its window's frame and title bar itself
// (own_window_frame.h): on the toolkit's Wayland platform ("wayland",
// "wayland-egl", ...) where the compositor draws no frames for its clients
// (compositor_decorations.h). Under X11 and on Windows the window manager
// draws the frame; a Wayland compositor that draws frames (KWin) gets the
// toolkit's request for one, and a second bar from the program would sit
// inside it.
//   DrawsOwnWindowFrame(u"wayland", false) == true
//   DrawsOwnWindowFrame(u"wayland", true)  == false
//   DrawsOwnWindowFrame(u"xcb", false)     == false
bool DrawsOwnWindowFrame(QStringView platformName, bool compositorDrawsFrames);

// The same for the running application: its platform, and for Wayland the
// compositor asked on a connection of its own. Needs the application object.
bool DrawsOwnWindowFrame();

}  // namespace skorvik
