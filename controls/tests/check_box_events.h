#pragma once

// Small helpers that deliver input to a check box the way Qt does, and count
// what the box reports.

#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "controls/vekCheckBox.h"

namespace skorvik::test {

inline void Mouse(QWidget& widget, QEvent::Type type, QPoint at,
                  Qt::MouseButton button = Qt::LeftButton) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

inline void Key(QWidget& widget, QEvent::Type type, int key, bool autoRepeat = false) {
    QKeyEvent event(type, key, Qt::NoModifier,
                    key == Qt::Key_Space ? QStringLiteral(" ") : QString(), autoRepeat);
    QApplication::sendEvent(&widget, &event);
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
