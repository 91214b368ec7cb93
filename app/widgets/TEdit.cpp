#include "app/widgets/TEdit.h"

#include <algorithm>
#include <limits>

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>

#include "app/desktop/context_menu_key.h"

namespace skorvik {
namespace {

// What a one-line field keeps of a pasted or dropped text: what comes
// before the first line break or NUL. The field's text is a line, and a
// NUL ends a text in the code page the reading rule reads it in; the page
// (web/page/page.js) keeps the same.
QString FirstLine(const QString& text) {
    const auto end = std::find_if(text.cbegin(), text.cend(),
                                  [](QChar c) { return c == u'\r' || c == u'\n' || c == u'\0'; });
    return text.left(end - text.cbegin());
}

// Detaches `action` from QLineEdit's own paste slot; true if it was
// attached, that is if it is the menu's paste entry. The toolkit connects
// its menu by slot signature (Qt 6.4) or by member pointer (later
// versions); either is undone here.
bool DetachFromLineEditPaste(QAction* action, QLineEdit* edit) {
    if (QObject::disconnect(action, &QAction::triggered, edit, &QLineEdit::paste)) return true;
    const QMetaObject& meta = QLineEdit::staticMetaObject;
    const QMetaMethod paste = meta.method(meta.indexOfSlot("paste()"));
    return QObject::disconnect(action, QMetaMethod(), edit, paste);
}

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    // QLineEdit stops at 32,767 characters; a one-line field here has no
    // limit of its own.
    setMaxLength(std::numeric_limits<int>::max());
}

QRect TEdit::CharacterRect(int offset) const {
    const QString shown = displayText();
    if (offset < 0 || offset >= shown.size()) return {};
    // The caret's rectangle is centred on the caret, which stands where the
    // line is scrolled to; a character stands its advance away from it.
    const QFontMetrics metrics(font());
    const QRect caret = cursorRect();
    const int caretX = qRound(QRectF(caret).center().x());
    const int left = caretX + metrics.horizontalAdvance(shown.left(offset)) -
                     metrics.horizontalAdvance(shown.left(cursorPosition()));
    return {left, caret.top(), metrics.horizontalAdvance(shown.at(offset)), caret.height()};
}

void TEdit::PasteFirstLine(QClipboard::Mode mode) {
    if (isReadOnly()) return;
    const QString clip = QGuiApplication::clipboard()->text(mode);
    // As QLineEdit's own paste: an empty clipboard still replaces a selection.
    if (!clip.isEmpty() || hasSelectedText()) {
        StartUndoStep();
        insert(FirstLine(clip));
        StartUndoStep();
    }
}

void TEdit::StartUndoStep() {
    // QLineEdit begins a new undo step when the caret moves or a selection
    // is replaced; insert() alone would join the paste to the typing
    // around it, and Ctrl+Z would take both back.
    if (hasSelectedText() || text().isEmpty()) return;
    const int at = cursorPosition();
    setCursorPosition(at > 0 ? at - 1 : at + 1);
    setCursorPosition(at);
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (IsContextMenuShortcut(*event)) {
        OpenContextMenuAtCaret(*this);
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        // Ctrl+Shift+Insert pastes the primary selection where there is one.
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               QGuiApplication::clipboard()->supportsSelection();
        PasteFirstLine(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        PasteFirstLine(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
    // The toolkit's own menu, in the user's language, with its paste entry
    // taking the first line only.
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        if (DetachFromLineEditPaste(action, this))
            connect(action, &QAction::triggered, this, [this] { PasteFirstLine(); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TEdit::dropEvent(QDropEvent* event) {
    const QString text = event->mimeData()->text();
    const QString kept = FirstLine(text);
    if (kept == text) {
        QLineEdit::dropEvent(event);
        return;
    }
    // QLineEdit inserts the dropped text as it is; hand it the first line.
    QMimeData firstLine;
    firstLine.setText(kept);
    QDropEvent trimmed(event->position(), event->possibleActions(), &firstLine, event->buttons(),
                       event->modifiers());
    trimmed.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&trimmed);
    event->setDropAction(trimmed.dropAction());
    event->setAccepted(trimmed.isAccepted());
}

}  // namespace skorvik
