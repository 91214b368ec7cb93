#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace skorvik {

// The toolkit's platform for this session, when the program has a
// preference the user did not override: "xcb" in a Wayland session that
// also offers X11 (Xwayland: DISPLAY and WAYLAND_DISPLAY both set) and no
// platform is asked for (QT_QPA_PLATFORM empty). Through X11 the desktop's
// own window manager draws the frame and title bar, honours the fixed size
// (no maximise button, no maximised state) and lets the window centre
// itself; the toolkit's Wayland platform draws a title bar of its own that
// offers maximise and announces the client area's size, not its surface's.
// Empty where the toolkit's own choice stands.
QByteArray PreferredPlatform(QByteArrayView requested, QByteArrayView x11Display,
                             QByteArrayView waylandDisplay);

// Sets QT_QPA_PLATFORM to PreferredPlatform for this environment; before
// the application object is made. A -platform argument still wins.
//
// Where the toolkit's Wayland platform runs all the same (no Xwayland, or
// asked for), it draws no title bar of its own unless the user sets
// QT_WAYLAND_DISABLE_WINDOWDECORATION: the toolkit's bar offers maximise
// although the window's size is fixed, and it announces the client area's
// size (737x463) as the window's minimum and maximum while its surface,
// bar included, is larger (743x496). A compositor that maximises the window
// then finds a surface that is not the maximised size and ends the
// connection (weston: a protocol error, exit code 1, everything typed
// lost). KWin draws its own frame; where the compositor draws none (weston,
// mutter) the program draws one whose size the window announces, bar
// included (window_frame_choice.h, own_window_frame.h).
void PreferSessionPlatform();

}  // namespace skorvik
