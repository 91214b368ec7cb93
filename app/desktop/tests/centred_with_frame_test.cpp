// Run on an X display with a window manager (run_with_window_manager.sh):
// the window manager frames the window only once it is on screen, and the
// window is still centred by its outer size, frame and title bar included.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "app/desktop/window_placement.h"
#include "app/testing/form1_fixture.h"
#include "app/window/uMain.h"

namespace skorvik {
namespace {

// Where the window's frame belongs: around the client area that the
// window's own placement rule (table-tested in window_placement_test) gives.
QPoint FrameTopLeft(const QRect& screen, const QMargins& frame) {
    return CentredClientTopLeft(screen, QSize(737, 463), frame) - QPoint(frame.left(), frame.top());
}

TEST(CentredWithFrame, TheWholeWindowStandsInTheMiddleOfTheScreen) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QWindow* window = form.windowHandle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->frameMargins().isNull(); }))
        << "the window manager frames the window";
    const QMargins frame = window->frameMargins();
    EXPECT_GT(frame.top(), frame.bottom()) << "a title bar";

    const QRect screen = form.screen()->geometry();
    const QSize outer = QSize(737, 463).grownBy(frame);
    const QPoint expected = FrameTopLeft(screen, frame);
    // The window manager places the frame asynchronously, and on a busy
    // machine it may take seconds; give it time.
    // Wait for the framed state as a whole: while the window manager
    // reparents the window, the frame and the client area briefly coincide.
    (void)QTest::qWaitFor(
        [&] {
            return form.frameGeometry() == QRect(expected, outer) &&
                   form.geometry().topLeft() == expected + QPoint(frame.left(), frame.top());
        },
        15000);
    EXPECT_EQ(form.frameGeometry().size(), outer);
    EXPECT_EQ(form.frameGeometry().topLeft(), expected);
    EXPECT_EQ(form.geometry().topLeft(), expected + QPoint(frame.left(), frame.top()))
        << "the client area sits inside the frame";

    // Once the user has moved it, the window stays where it was put.
    form.move(10, 20);
    (void)QTest::qWaitFor([&] { return form.frameGeometry().topLeft() == QPoint(10, 20); }, 15000);
    EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(10, 20));
}

}  // namespace
}  // namespace skorvik
