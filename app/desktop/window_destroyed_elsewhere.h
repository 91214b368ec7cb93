#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>

namespace skorvik {

// While it lives: when another X client destroys `window`'s native window
// (the window is gone from the screen, with nothing left to close), the
// event loop ends with exit code 0, as after a close, instead of running on
// without a window. Does nothing on other platforms, where no other client
// can destroy the window.
class EndWhenDestroyedElsewhere : public QAbstractNativeEventFilter {
public:
    explicit EndWhenDestroyedElsewhere(QWidget& window);
    ~EndWhenDestroyedElsewhere() override;
    EndWhenDestroyedElsewhere(const EndWhenDestroyedElsewhere&) = delete;
    EndWhenDestroyedElsewhere& operator=(const EndWhenDestroyedElsewhere&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QPointer<QWidget> window_;
};

}  // namespace skorvik
