/*
 * An event filter on the whole application catches the first paint of a top-level window, reports
 * its time, then hands the window to a callback. The filter runs before the widget handles the
 * event, so the time is taken just before painting starts. A flag limits each watch to one report
 * and one callback.
 */
#include "first_paint.h"

#include <chrono>
#include <cstdio>
#include <utility>

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace skorvik {
namespace {

class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(std::function<void(QWidget&)> then)
        : QObject(qApp), then_(std::move(then)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || seen_) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || !widget->isWindow()) return false;
        seen_ = true;
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("first-paint-ns %lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        // Output to a pipe is normally block-buffered, so without the flush the line could wait
        // there until exit.
        std::fflush(stdout);
        // Acting inside the paint would cut it short: queue it instead.
        QPointer<QWidget> window(widget);
        QMetaObject::invokeMethod(
            this,
            [this, window] {
                // The QPointer is null if the window was destroyed before this queued call ran.
                if (window) then_(*window);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void(QWidget&)> then_;
    bool seen_ = false;
};

}  // namespace

void WatchFirstPaint(std::function<void(QWidget& window)> then) {
    qApp->installEventFilter(new FirstPaintWatch(std::move(then)));
}

}  // namespace skorvik
