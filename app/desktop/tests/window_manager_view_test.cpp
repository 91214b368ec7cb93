// Run on an X display with a window manager (run_with_window_manager.sh):
// what the window manager makes of the window on a scaled screen, and the
// two context menu keys as the X server delivers them.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QWindow>

#include "app/desktop/window_placement.h"
#include "app/testing/form1_fixture.h"
#include "app/widgets/TButton.h"
#include "app/window/uMain.h"

namespace skorvik {
namespace {

// Borrows the toolkit's own connection, which must not be closed here. It is null on a platform
// other than X11, so the tests first assert that they run on xcb.
xcb_connection_t* Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// Asks the server for the number behind a name. The 0 makes the server create a missing atom
// instead of answering none, so none is left to mean that the request failed. The reply is
// allocated with malloc and therefore released with free.
xcb_atom_t Atom(const char* name) {
    xcb_connection_t* c = Connection();
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The window's _NET_WM_STATE as the window manager keeps it.
std::vector<xcb_atom_t> NetWmState(WId window) {
    xcb_connection_t* c = Connection();
    // The length is counted in units of four bytes, so at most 32 atoms are read.
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        c, 0, static_cast<xcb_window_t>(window), Atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 32);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, cookie, nullptr), &std::free);
    // A property that is not set comes back with format 0 and gives an empty list.
    if (!reply || reply->format != 32) return {};
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The value's length over 4 is the number of atoms: 12 bytes are 3 atoms. They are copied out
    // before the reply is freed.
    return {atoms, atoms + xcb_get_property_value_length(reply.get()) / 4};
}

// The window's size in the X server's own pixels.
QSize ServerSize(WId window) {
    xcb_connection_t* c = Connection();
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> reply(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, static_cast<xcb_window_t>(window)), nullptr),
        &std::free);
    // A failed request gives an invalid size, which cannot equal the expected one.
    return reply ? QSize(reply->width, reply->height) : QSize();
}

// Where the window's frame belongs: around the client area that the
// window's own placement rule (table-tested in window_placement_test) gives.
QPoint FrameTopLeft(const QRect& screen, const QMargins& frame) {
    // The rule places the client, so the frame's corner lies up and left of it by the margins.
    // With margins of 2 at the left and 24 at the top, a client at (100, 100) has its frame at
    // (98, 76).
    return CentredClientTopLeft(screen, QSize(737, 463), frame) - QPoint(frame.left(), frame.top());
}

// Registered with QT_SCALE_FACTOR=2 on a 1920x1080 screen, where the window
// takes 1474x926 of the server's pixels.
TEST(WindowManagerView, AScaledWindowStaysANormalFramedCentredWindow) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QWindow* window = form.windowHandle();
    const qreal scale = window->devicePixelRatio();
    // The margins stay empty until the window manager has framed the window and the toolkit has
    // heard of it. The expected rectangle is computed from them, so it cannot be worked out
    // earlier.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->frameMargins().isNull(); }, 15000))
        << "the window manager frames the window";
    const QMargins frame = window->frameMargins();
    EXPECT_GT(frame.top(), frame.bottom()) << "a title bar";

    // In the toolkit's scaled units: margins of 2 at the left, right and bottom and 24 at the top
    // would make 741 x 489.
    const QSize outer = QSize(737, 463).grownBy(frame);
    const QPoint expected = FrameTopLeft(form.screen()->geometry(), frame);
    (void)QTest::qWaitFor([&] { return form.frameGeometry() == QRect(expected, outer); }, 15000);
    // The wait's result is dropped on purpose, since this comparison prints both rectangles when
    // they differ.
    EXPECT_EQ(form.frameGeometry(), QRect(expected, outer)) << "centred, frame included";

    const std::vector<xcb_atom_t> state = NetWmState(form.winId());
    EXPECT_EQ(std::count(state.begin(), state.end(), Atom("_NET_WM_STATE_FULLSCREEN")), 0)
        << "not full-screen";
    EXPECT_EQ(std::count(state.begin(), state.end(), Atom("_NET_WM_STATE_MAXIMIZED_VERT")), 0);
    // This is the client's own X window, so the window manager's title bar is not part of the
    // size.
    EXPECT_EQ(ServerSize(form.winId()), QSize(737, 463) * scale)
        << "the fixed size, scaled by " << scale;
}

// Presses `keys` (xdotool's names) on the X server, reads the menu that
// opens, where it opens, and closes it with Escape.
struct OpenedMenu {
    // The texts in menu order, separators left out. An empty list also stands for a menu that did
    // not open.
    QStringList entries;
    QPoint place;
};

OpenedMenu PressAndReadMenu(const QString& keys) {
    // The key goes in through the X server and comes back as a real key event, unlike
    // QTest::keyClick, which feeds the toolkit directly. The call blocks until xdotool ends, so
    // the toolkit handles the key in the wait below.
    const int pressed = QProcess::execute(QStringLiteral("xdotool"), {"key", keys});
    EXPECT_EQ(pressed, 0) << "xdotool key " << keys.toStdString();
    QMenu* menu = nullptr;
    if (!QTest::qWaitFor(
            [&] {
                menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                return menu != nullptr && menu->isVisible();
            },
            10000))
        return {};
    OpenedMenu opened;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) opened.entries << action->text();
    // Read while the menu is still open, as it may be gone after Escape.
    opened.place = menu->pos();
    QProcess::execute(QStringLiteral("xdotool"), {"key", "Escape"});
    // Without this wait the next call could find the old menu still open and read it as its own.
    EXPECT_TRUE(
        QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 10000));
    return opened;
}

TEST(ContextMenuKeys, ShiftF10OpensWhatTheMenuKeyOpensInAFieldAndAPane) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, 15000));
    // A digit and a press of the button put text into Memo2, so that the pane is not empty when
    // its menu is opened.
    QTest::keyClick(form.windowHandle(), '7');
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                      Find<TButton>(form, "Button1")->geometry().center());
    ASSERT_FALSE(Find<TMemo>(form, "Memo2")->toPlainText().isEmpty());

    for (QWidget* control : {static_cast<QWidget*>(Find<TEdit>(form, "Edit1")),
                             static_cast<QWidget*>(Find<TMemo>(form, "Memo2"))}) {
        SCOPED_TRACE(control->objectName().toStdString());
        // The geometry is relative to the control's parent, so it serves as a window position only
        // for controls placed directly on the form.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, control->geometry().center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == control; }));
        // Home and then Right put the caret after the first character, so both keys start from the
        // same known place.
        QTest::keyClick(form.windowHandle(), Qt::Key_Home);
        QTest::keyClick(form.windowHandle(), Qt::Key_Right);

        const OpenedMenu byMenuKey = PressAndReadMenu(QStringLiteral("Menu"));
        // Two menus that both failed to open would compare equal below, so the first must have
        // entries.
        ASSERT_FALSE(byMenuKey.entries.isEmpty()) << "the Menu key opens the menu";
        const OpenedMenu byShiftF10 = PressAndReadMenu(QStringLiteral("shift+F10"));
        EXPECT_EQ(byShiftF10.entries, byMenuKey.entries);
        EXPECT_EQ(byShiftF10.place, byMenuKey.place);
    }
}

}  // namespace
}  // namespace skorvik
