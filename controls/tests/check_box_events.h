#pragma once

// Input for a check box through the window that shows it, as the platform
// delivers it: the toolkit's own mouse grab, double-click detection, focus
// and key routing run before the box sees anything. And a log of what the box
// reports.

#include <vector>

#include <QTest>
#include <QWidget>
#include <QWindow>

#include "controls/vekCheckBox.h"

namespace skorvik::test {

// A box in a window of its own, with room around it for presses and releases
// beside it.
struct BoxInWindow {
    static constexpr QPoint kBoxAt{10, 10};

    BoxInWindow() : box(new TvekCheckBox(&window)) {
        window.resize(200, 60);
        box->move(kBoxAt);
    }
    // Shows the window, makes it active and gives the box the focus.
    [[nodiscard]] bool Show() {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window)) return false;
        box->setFocus();
        return box->hasFocus();
    }

    QWidget window;
    TvekCheckBox* box;
};

inline QWindow* WindowOf(const QWidget& widget) { return widget.window()->windowHandle(); }

inline QPoint InWindow(const QWidget& widget, QPoint at) {
    return widget.mapTo(widget.window(), at);
}

inline void Press(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(WindowOf(widget), button, Qt::NoModifier, InWindow(widget, at));
}

inline void Release(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(WindowOf(widget), button, Qt::NoModifier, InWindow(widget, at));
}

// Press, release, press and release as fast as a double click. Qt holds the
// second press back from the widget: it sees press, release, the double-click
// event and the last release.
inline void DoubleClick(QWidget& widget, QPoint at) {
    QTest::mouseDClick(WindowOf(widget), Qt::LeftButton, Qt::NoModifier, InWindow(widget, at));
}

// A key pressed or released (auto-repeated if asked) in the widget's window;
// the window hands it to its focus widget.
inline void Key(QWidget& widget, QEvent::Type type, Qt::Key key, bool autoRepeat = false) {
    QTest::simulateEvent(WindowOf(widget), type == QEvent::KeyPress, key, Qt::NoModifier,
                         key == Qt::Key_Space ? QStringLiteral(" ") : QString(), autoRepeat);
}

// Records every OnClick of a box with the state the box had at that moment.
struct ClickLog {
    explicit ClickLog(TvekCheckBox& box) {
        QObject::connect(&box, &TvekCheckBox::OnClick, &box, [this, &box] {
            checkedSeen.push_back(box.Checked());
            focusedSeen.push_back(box.hasFocus());
        });
    }
    int count() const { return static_cast<int>(checkedSeen.size()); }
    std::vector<bool> checkedSeen;
    std::vector<bool> focusedSeen;
};

}  // namespace skorvik::test
