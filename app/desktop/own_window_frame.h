#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QToolButton;

namespace skorvik {

// The frame and title bar the program draws around its window where the
// compositor draws none (window_frame_choice.h): a top-level window that
// holds a title bar and, below it, the client, a window of fixed size that
// becomes its child and keeps its size, so its controls keep their places
// in it. The bar shows the client's title, as it changes, and a close
// button; no maximise button, as the size is fixed, and no minimise button,
// as weston gives a minimised window no way back.
//
// The frame's size, bar included, is its fixed size too: a Wayland window
// announces its minimum and maximum size, and a compositor that maximises
// it requires the surface to be that size.
//
// Dragging the bar moves the window, through the compositor's own move
// where the platform offers one and by following the mouse elsewhere. The
// close button closes the window as the compositor's close would: a close
// event through the platform window, so the program ends as it does then.
// It takes no keyboard focus: the client's Tab order is the window's.
//
// The client goes back to being a window of its own when the frame is
// destroyed, so either may be destroyed first.
class OwnWindowFrame : public QWidget {
    Q_OBJECT

public:
    explicit OwnWindowFrame(QWidget& client);
    ~OwnWindowFrame() override;

    // The height the bar adds above the client.
    int TitleBarHeight() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowTitle(const QString& title);
    void CloseWindow();

    QPointer<QWidget> client_;
    // The client's flags as a window of its own.
    Qt::WindowFlags clientFlags_;
    QWidget* titleBar_ = nullptr;
    QLabel* title_ = nullptr;
    QToolButton* closeButton_ = nullptr;
};

}  // namespace skorvik
