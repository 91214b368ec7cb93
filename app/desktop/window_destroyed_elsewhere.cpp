#include "app/desktop/window_destroyed_elsewhere.h"

#include <QCoreApplication>

#if defined(SKORVIK_HAVE_XCB)
#include <xcb/xcb.h>
#endif

namespace skorvik {

EndWhenDestroyedElsewhere::EndWhenDestroyedElsewhere(QWidget& window) : window_(&window) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

EndWhenDestroyedElsewhere::~EndWhenDestroyedElsewhere() {
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool EndWhenDestroyedElsewhere::nativeEventFilter(const QByteArray& eventType, void* message,
                                                  qintptr* /*result*/) {
#if defined(SKORVIK_HAVE_XCB)
    if (eventType != "xcb_generic_event_t" || window_ == nullptr) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    // When the toolkit replaces its own native window, the widget holds the
    // new one by the time the old one's notice arrives.
    if (destroyed->window == static_cast<xcb_window_t>(window_->internalWinId()))
        QCoreApplication::exit(0);
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    return false;
}

}  // namespace skorvik
