// Who draws the window's frame on each platform and compositor.

#include "app/desktop/window_frame_choice.h"

#include <gtest/gtest.h>

namespace skorvik {
namespace {

// One platform and compositor pair, with the frame choice it must lead to.
struct FrameCase {
    const char* name;
    // UTF-16 text, so that a QStringView can be made from it without converting.
    const char16_t* platform;  // QGuiApplication::platformName()
    bool compositorDrawsFrames;
    bool expected;  // the program draws its own
};

// Both facts count: "wayland" changes its answer with the compositor, "xcb" gives false either
// way, and "wayland-egl" is treated like "wayland".
const FrameCase kFrameCases[] = {
    {"weston or mutter on the Wayland platform: the program's", u"wayland", false, true},
    {"the Wayland platform through EGL: the program's", u"wayland-egl", false, true},
    {"KWin on the Wayland platform: the compositor's", u"wayland", true, false},
    {"X11: the window manager's", u"xcb", false, false},
    {"X11 under a compositor that draws frames", u"xcb", true, false},
    {"Windows: the system's", u"windows", false, false},
    {"offscreen: none", u"offscreen", false, false},
};

TEST(WindowFrameChoice, TheProgramDrawsItOnlyOnWaylandWithoutTheCompositorsFrames) {
    for (const FrameCase& c : kFrameCases) {
        SCOPED_TRACE(c.name);
        // The view only points at the literal, which outlives the call.
        EXPECT_EQ(DrawsOwnWindowFrame(QStringView(c.platform), c.compositorDrawsFrames),
                  c.expected);
    }
}

}  // namespace
}  // namespace skorvik
