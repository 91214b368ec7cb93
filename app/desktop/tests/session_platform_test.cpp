// The platform the program asks the toolkit for in each kind of session.

#include "app/desktop/session_platform.h"

#include <gtest/gtest.h>

namespace skorvik {
namespace {

struct SessionCase {
    const char* name;
    const char* requested;  // QT_QPA_PLATFORM
    const char* x11Display;
    const char* waylandDisplay;
    const char* expected;  // empty: the toolkit's own choice
};

const SessionCase kSessionCases[] = {
    {"Wayland with Xwayland: X11", "", ":1", "wayland-0", "xcb"},
    {"Wayland without Xwayland: the toolkit's Wayland", "", "", "wayland-0", ""},
    {"X11 session: the toolkit's default", "", ":0", "", ""},
    {"the user asked for Wayland", "wayland", ":1", "wayland-0", ""},
    {"the user asked for a list", "wayland;xcb", ":1", "wayland-0", ""},
    {"no display at all", "", "", "", ""},
};

TEST(SessionPlatform, X11WhereAWaylandSessionOffersItUnlessAskedOtherwise) {
    for (const SessionCase& c : kSessionCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PreferredPlatform(c.requested, c.x11Display, c.waylandDisplay),
                  QByteArray(c.expected));
    }
}

}  // namespace
}  // namespace skorvik
