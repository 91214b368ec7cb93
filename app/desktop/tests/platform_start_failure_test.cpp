/*
 * Feeds sets of facts about a failed start to PlatformFailureLine and compares the whole message
 * word for word. Between them the rows cover a missing or silent display, a platform the toolkit
 * does not have and one that cannot start. A change of wording in the function has to be made in
 * the table too.
 */
#include "app/desktop/platform_start_failure.h"

#include <gtest/gtest.h>

namespace skorvik {
namespace {

// The facts are filled in by position: the platform asked for, what asked for it, whether the
// toolkit has it, then DISPLAY and WAYLAND_DISPLAY.
struct FailureCase {
    const char* what;
    PlatformStartFacts facts;
    const char* line;
};

TEST(PlatformFailureLine, NamesWhatIsWrongAndHowToStart) {
    // From "nonsense:opt;xcb" the message names only "nonsense", without the options and the
    // fallback. An empty WAYLAND_DISPLAY is reported as "wayland-0", the name a Wayland client
    // falls back to.
    const FailureCase cases[] = {
        {"nothing asked for, no display",
         {},
         "skorvik: there is no display to show the window on (DISPLAY and WAYLAND_DISPLAY are "
         "not set); start skorvik in a desktop session, or name an X display, as in DISPLAY=:0 "
         "skorvik"},
        {"nothing asked for, an X display that does not answer",
         {"", "QT_QPA_PLATFORM", true, ":7", ""},
         "skorvik: the X display \":7\" (DISPLAY) cannot be opened: no X server answers there, "
         "or it does not let this user in; start skorvik in a desktop session, or set DISPLAY to "
         "a display that runs"},
        {"X11 asked for on a Wayland-only session",
         {"xcb", "QT_QPA_PLATFORM", true, "", "wayland-1"},
         "skorvik: there is no X display to show the window on (DISPLAY is not set); start "
         "skorvik in a desktop session, or name one, as in DISPLAY=:0 skorvik"},
        {"a platform that does not exist, by the environment",
         {"nonsense", "QT_QPA_PLATFORM", false, ":0", ""},
         "skorvik: there is no toolkit platform \"nonsense\" (asked for by QT_QPA_PLATFORM); "
         "unset QT_QPA_PLATFORM to start on the desktop"},
        {"a platform that does not exist, by the argument, with options and a fallback",
         {"nonsense:opt;xcb", "-platform", false, ":0", ""},
         "skorvik: there is no toolkit platform \"nonsense\" (asked for by -platform); leave out "
         "-platform to start on the desktop"},
        {"Wayland asked for without WAYLAND_DISPLAY",
         {"wayland", "QT_QPA_PLATFORM", true, ":0", ""},
         "skorvik: the Wayland display \"wayland-0\" (WAYLAND_DISPLAY) cannot be opened: no "
         "compositor answers there; start skorvik in a desktop session, or unset "
         "QT_QPA_PLATFORM"},
        {"a platform that exists but cannot start here",
         {"eglfs", "QT_QPA_PLATFORM", true, ":0", ""},
         "skorvik: the toolkit platform \"eglfs\" (asked for by QT_QPA_PLATFORM) could not start "
         "here; unset QT_QPA_PLATFORM to start on the desktop"},
    };
    // The expectation does not stop the loop, so one run reports every wrong row by its label.
    for (const FailureCase& c : cases)
        EXPECT_EQ(PlatformFailureLine(c.facts).toStdString(), c.line) << c.what;
}

}  // namespace
}  // namespace skorvik
