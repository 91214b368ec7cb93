#include "app/desktop/context_menu_key.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace skorvik {

bool IsContextMenuShortcut(const QKeyEvent& event) {
    // The keypad flag says nothing here; any other modifier makes another key.
    const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
    return event.key() == Qt::Key_F10 && held == Qt::ShiftModifier;
}

void OpenContextMenuAtCaret(QWidget& widget) {
    const QPoint caret = widget.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, caret, widget.mapToGlobal(caret),
                           Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &menu);
}

}  // namespace skorvik
