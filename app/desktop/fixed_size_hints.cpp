/*
 * Shows a window while the X server is held, and strips the resize increment and base size from
 * its WM_NORMAL_HINTS before letting go. MapWithFixedSizeHints runs that sequence: grab, map,
 * correct, ungrab, flush, all on the toolkit's own connection. KeepFixedSizeOnly reads the
 * property, changes it in memory and writes it back whole. Without XCB at build time, or an X11
 * connection at run time, only the map callback runs.
 */
#include "app/desktop/fixed_size_hints.h"

#include <QGuiApplication>
#include <QWidget>

#if defined(SKORVIK_HAVE_XCB) && QT_CONFIG(xcb)
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <xcb/xcb.h>
#endif

namespace skorvik {

#if defined(SKORVIK_HAVE_XCB) && QT_CONFIG(xcb)
namespace {

// WM_SIZE_HINTS as ICCCM lays it out: 18 32-bit fields, flags first.
using SizeHints = std::array<std::uint32_t, 18>;
constexpr std::uint32_t kMinSize = 1u << 4;
constexpr std::uint32_t kMaxSize = 1u << 5;
constexpr std::uint32_t kResizeIncrement = 1u << 6;
constexpr std::uint32_t kBaseSize = 1u << 8;
// Where the fields stand.
constexpr int kFlags = 0;
constexpr int kMinWidth = 5;
constexpr int kMinHeight = 6;
constexpr int kMaxWidth = 7;
constexpr int kMaxHeight = 8;
constexpr int kWidthInc = 9;
constexpr int kHeightInc = 10;
constexpr int kBaseWidth = 15;
constexpr int kBaseHeight = 16;

bool ReadSizeHints(xcb_connection_t* connection, xcb_window_t window, SizeHints& hints) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0,
                         static_cast<std::uint32_t>(hints.size()));
    // XCB passes ownership of the reply to the caller, who must release it with free.
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    // Needs all 18 fields of 4 bytes, 72 in all. A property of 15 fields, 60 bytes, is refused, so
    // the copy below cannot read past the reply.
    if (!reply || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) != static_cast<int>(sizeof hints))
        return false;
    std::memcpy(hints.data(), xcb_get_property_value(reply.get()), sizeof hints);
    return true;
}

// Drops resize increment and base size from the hints of a fixed-size window.
void KeepFixedSizeOnly(xcb_connection_t* connection, xcb_window_t window) {
    SizeHints hints{};
    if (!ReadSizeHints(connection, window, hints)) return;
    // Both flags must be set before the sizes count: fields left at zero would also compare equal.
    const bool fixed = (hints[kFlags] & kMinSize) && (hints[kFlags] & kMaxSize) &&
                       hints[kMinWidth] == hints[kMaxWidth] &&
                       hints[kMinHeight] == hints[kMaxHeight];
    if (!fixed || (hints[kFlags] & (kResizeIncrement | kBaseSize)) == 0) return;
    hints[kFlags] &= ~(kResizeIncrement | kBaseSize);
    hints[kWidthInc] = hints[kHeightInc] = 0;
    hints[kBaseWidth] = hints[kBaseHeight] = 0;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, static_cast<std::uint32_t>(hints.size()),
                        hints.data());
}

}  // namespace

void MapWithFixedSizeHints(QWidget& window, const std::function<void()>& map) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        map();
        return;
    }
    xcb_connection_t* connection = x11->connection();
    // Held, the server answers this program alone: the window manager
    // learns of the map now but reads the hints only once they are sound.
    xcb_grab_server(connection);
    map();
    KeepFixedSizeOnly(connection, static_cast<xcb_window_t>(window.winId()));
    xcb_ungrab_server(connection);
    // XCB buffers requests; without the flush the ungrab could wait in the queue while other
    // clients stay locked out.
    xcb_flush(connection);
}

#else

void MapWithFixedSizeHints(QWidget&, const std::function<void()>& map) { map(); }

#endif

}  // namespace skorvik
