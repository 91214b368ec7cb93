// Centring the window, frame included, on its screen.

#include "app/desktop/window_placement.h"

#include <gtest/gtest.h>

namespace skorvik {
namespace {

// `expected` is the client area's corner, not the frame's, so it already includes the frame's left
// and top.
struct PlacementCase {
    const char* name;
    QRect screen;
    QSize client;
    QMargins frame;  // left, top, right, bottom
    QPoint expected;
};

// The second screen, traced: the outer size is 745x497, half the spare room is 1175 / 2 = 587 and
// 583 / 2 = 291, then the screen's origin and the frame are added. In the two cases larger than
// the screen the negative half becomes 0, and only the frame's own margin is left on that axis.
const PlacementCase kPlacementCases[] = {
    {"no frame yet", {0, 0, 1280, 1024}, {737, 463}, {}, {271, 280}},
    // Outer 739 x 487: the frame's left edge at 270, its top at 268.
    {"title bar and border", {0, 0, 1280, 1024}, {737, 463}, {1, 23, 1, 1}, {271, 291}},
    {"a second screen to the right",
     {1280, 0, 1920, 1080},
     {737, 463},
     {4, 30, 4, 4},
     {1280 + 587 + 4, 291 + 30}},
    {"a screen above the first", {0, -768, 1024, 768}, {737, 463}, {}, {143, -768 + 152}},
    {"wider than the screen: the left edge shows",
     {0, 0, 640, 1024},
     {737, 463},
     {2, 20, 2, 2},
     {2, 289}},
    {"taller than the screen: the title bar shows",
     {0, 0, 1280, 400},
     {737, 463},
     {2, 20, 2, 2},
     {271, 20}},
    {"exactly the screen", {0, 0, 741, 487}, {737, 463}, {2, 22, 2, 2}, {2, 22}},
};

TEST(WindowPlacement, CentresTheWholeWindowOnItsScreen) {
    for (const PlacementCase& c : kPlacementCases) {
        SCOPED_TRACE(c.name);
        const QPoint at = CentredClientTopLeft(c.screen, c.client, c.frame);
        EXPECT_EQ(at.x(), c.expected.x());
        EXPECT_EQ(at.y(), c.expected.y());
    }
}

struct FrameCase {
    const char* name;
    QMargins read;
    QMargins settled;
};

// In the 1x1 case the margins are 1 - 737 = -736 and 1 - 463 = -462. The last case shows that the
// whole frame is dropped, not just its negative side.
const FrameCase kFrameCases[] = {
    {"no frame", {}, {}},
    {"title bar and border", {1, 23, 1, 1}, {1, 23, 1, 1}},
    {"a 1x1 frame round the 737x463 window", {0, 0, -736, -462}, {}},
    {"one negative side is enough", {4, 30, -2, 4}, {}},
};

TEST(WindowPlacement, AFrameStillBeingBuiltCountsAsNone) {
    for (const FrameCase& c : kFrameCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SettledFrame(c.read), c.settled);
    }
}

}  // namespace
}  // namespace skorvik
