// The field's answers to the person using it: keys, mouse, focus, the
// context menu, the input method and drops.
#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "app/desktop/context_menu_key.h"
#include "app/widgets/TEdit.h"
#include "app/widgets/line_cursor_moves.h"

namespace skorvik {
namespace {

// How much text an input method sees on each side of the caret: enough for
// any word it composes or corrects, and never the whole of a long line.
constexpr int kSurroundingUnits = 1024;

// What a one-line field keeps of a pasted or dropped text: what comes
// before the first line break or NUL. The field's text is a line, and a
// NUL ends a text in the code page the reading rule reads it in; the page
// (web/page/page.js) keeps the same.
QString FirstLine(const QString& text) {
    // Without a break the search ends at cend() and the whole text comes back. For "10\r\n" it
    // stops at index 2, so left(2) gives "10"; a text that begins with a break gives an empty
    // string.
    const auto end = std::find_if(text.cbegin(), text.cend(),
                                  [](QChar c) { return c == u'\r' || c == u'\n' || c == u'\0'; });
    return text.left(end - text.cbegin());
}

// A menu entry's text as QLineEdit writes it: its own words from the
// toolkit's catalog, then the shortcut after a tab.
QString MenuText(const char* words, QKeySequence::StandardKey key) {
    // The words are the lookup key in the "QLineEdit" catalog, so they must match the toolkit's
    // own source strings, ampersand included. A string the catalog does not hold comes back
    // untranslated.
    QString text = QCoreApplication::translate("QLineEdit", words);
    if (key != QKeySequence::UnknownKey &&
        !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus))
        text += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
    return text;
}

// `name` serves twice, as the action's object name and as the icon's name in the desktop theme.
// The menu owns the action; the caller still has to connect it.
QAction* AddEntry(QMenu& menu, const char* words, QKeySequence::StandardKey key, const char* name,
                  bool enabled) {
    QAction* action = menu.addAction(MenuText(words, key));
    action->setObjectName(QString::fromLatin1(name));
    action->setEnabled(enabled);
    const QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
    if (!icon.isNull()) action->setIcon(icon);
    return action;
}

// As QInputControl judges a key's text: printable, a formatting character
// or a private-use one, and not a Ctrl shortcut.
bool IsTypedText(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty()) return false;
    const QChar c = text.at(0);
    // Tested before the Ctrl rule on purpose: some keyboard layouts type zero-width joiners and
    // non-joiners with Ctrl held, and the rule below would drop them.
    if (c.category() == QChar::Other_Format) return true;
    const Qt::KeyboardModifiers held = event.modifiers();
    // Compared for equality, not as a mask: Ctrl+Alt, which Windows reports for AltGr, gets past
    // this test, so characters typed with AltGr still count as text.
    if (held == Qt::ControlModifier || held == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    // isPrint() is false for private-use characters and for half of a surrogate pair, so both need
    // their own test. An emoji arrives as two units and is accepted when the high one is followed
    // by its low one.
    return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

// The keys the field answers by a standard key sequence.
constexpr QKeySequence::StandardKey kEditingKeys[] = {
    QKeySequence::Undo,
    QKeySequence::Redo,
    QKeySequence::SelectAll,
    QKeySequence::Copy,
    QKeySequence::Paste,
    QKeySequence::Cut,
    QKeySequence::Delete,
    QKeySequence::DeleteEndOfLine,
    QKeySequence::DeleteCompleteLine,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfWord,
    QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToEndOfLine,
    QKeySequence::MoveToStartOfBlock,
    QKeySequence::MoveToEndOfBlock,
    QKeySequence::SelectStartOfLine,
    QKeySequence::SelectEndOfLine,
    QKeySequence::SelectStartOfBlock,
    QKeySequence::SelectEndOfBlock,
    QKeySequence::MoveToNextChar,
    QKeySequence::MoveToPreviousChar,
    QKeySequence::SelectNextChar,
    QKeySequence::SelectPreviousChar,
    QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord,
    QKeySequence::SelectNextWord,
    QKeySequence::SelectPreviousWord,
};

}  // namespace

// Keep kEditingKeys in step with ApplyKey(): a sequence handled there but absent from the list
// could be lost to a window shortcut on the same keys. Listed sequences are claimed in a read-only
// field too, whereas Backspace and typed text are left to the window there.
bool TEdit::TakesKey(const QKeyEvent& event) const {
    if (IsContextMenuShortcut(event)) return true;
    for (const QKeySequence::StandardKey key : kEditingKeys)
        if (event.matches(key)) return true;
    if (event.key() == Qt::Key_Backspace && !readOnly_) return true;
    return !readOnly_ && IsTypedText(event);
}

bool TEdit::event(QEvent* event) {
    // Qt sends ShortcutOverride before it tries shortcuts. Accepting it makes the key arrive as an
    // ordinary key press in keyPressEvent(); the key is not applied here. Return is not claimed,
    // so a window shortcut on it still wins.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (TakesKey(*key)) {
            key->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void TEdit::MoveTo(int position, bool select) {
    // The pattern for model changes in these handlers: take Now() first, change the model, then
    // call Finish() once. Finish() compares against the snapshot, so one taken after the change
    // would hide it from the signals.
    const Before before = Now();
    model_.MoveCursor(position, select);
    Finish(before, false);
}

bool TEdit::ApplyKey(QKeyEvent& event) {
    const QString& line = model_.Text();
    // The caret as it was before the key; the branches below work out their targets from it. The
    // first matching branch wins, so the order of the tests matters where a platform binds one key
    // to two sequences.
    const int at = model_.Cursor();
    const bool editable = !readOnly_;
    if (event.matches(QKeySequence::Undo)) {
        undo();
    } else if (event.matches(QKeySequence::Redo)) {
        redo();
    } else if (event.matches(QKeySequence::SelectAll)) {
        selectAll();
        OfferSelection();
    } else if (event.matches(QKeySequence::Copy)) {
        copy();
    } else if (event.matches(QKeySequence::Paste)) {
        // Ctrl+Shift+Insert pastes the primary selection where there is one.
        const bool selection = event.key() == Qt::Key_Insert &&
                               event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               QGuiApplication::clipboard()->supportsSelection();
        PasteFirstLine(selection ? QClipboard::Selection : QClipboard::Clipboard);
    } else if (event.matches(QKeySequence::Cut)) {
        cut();
    } else if (event.matches(QKeySequence::DeleteEndOfLine)) {
        if (editable) {
            // Selects from the caret to the end and hands that to cut(): with the caret at 4 in a
            // line of 10, the selection is 6 long. A selection the user had made is replaced by
            // this one.
            setSelection(at, model_.Size() - at);
            cut();
        }
    } else if (event.matches(QKeySequence::DeleteCompleteLine)) {
        if (editable) {
            selectAll();
            cut();
        }
    } else if (event.matches(QKeySequence::MoveToStartOfLine) ||
               event.matches(QKeySequence::MoveToStartOfBlock)) {
        MoveTo(0, false);
    } else if (event.matches(QKeySequence::MoveToEndOfLine) ||
               event.matches(QKeySequence::MoveToEndOfBlock)) {
        MoveTo(model_.Size(), false);
    } else if (event.matches(QKeySequence::SelectStartOfLine) ||
               event.matches(QKeySequence::SelectStartOfBlock)) {
        MoveTo(0, true);
    } else if (event.matches(QKeySequence::SelectEndOfLine) ||
               event.matches(QKeySequence::SelectEndOfBlock)) {
        MoveTo(model_.Size(), true);
    } else if (event.matches(QKeySequence::MoveToNextChar)) {
        // With a selection, a plain step collapses it to its edge and goes no further: for a
        // selection from 2 to 5, next lands on 5 and previous on 2, wherever the caret stood. The
        // word moves below start from the caret even when text is selected.
        MoveTo(hasSelectedText() ? model_.SelectionEnd() : NextCharacterPosition(line, at), false);
    } else if (event.matches(QKeySequence::MoveToPreviousChar)) {
        MoveTo(hasSelectedText() ? model_.SelectionStart() : PreviousCharacterPosition(line, at),
               false);
    } else if (event.matches(QKeySequence::SelectNextChar)) {
        MoveTo(NextCharacterPosition(line, at), true);
    } else if (event.matches(QKeySequence::SelectPreviousChar)) {
        MoveTo(PreviousCharacterPosition(line, at), true);
    } else if (event.matches(QKeySequence::MoveToNextWord)) {
        MoveTo(NextWordPosition(line, at), false);
    } else if (event.matches(QKeySequence::MoveToPreviousWord)) {
        MoveTo(PreviousWordPosition(line, at), false);
    } else if (event.matches(QKeySequence::SelectNextWord)) {
        MoveTo(NextWordPosition(line, at), true);
    } else if (event.matches(QKeySequence::SelectPreviousWord)) {
        MoveTo(PreviousWordPosition(line, at), true);
    } else if (event.matches(QKeySequence::DeleteStartOfWord) ||
               event.matches(QKeySequence::DeleteEndOfWord)) {
        if (editable) {
            // Taken before the temporary selection, so selecting the word and removing it are
            // reported as one change. If text is already selected, that goes instead of a word.
            // Unlike the line deletions above, this does not go through cut().
            const Before before = Now();
            if (!hasSelectedText())
                model_.MoveCursor(event.matches(QKeySequence::DeleteStartOfWord)
                                      ? PreviousWordPosition(line, at)
                                      : NextWordPosition(line, at),
                                  true);
            model_.RemoveSelection();
            Finish(before, true);
        }
    } else if (event.matches(QKeySequence::Delete) ||
               (event.key() == Qt::Key_Backspace &&
                !(event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))) {
        // In a read-only field the key changes nothing but still counts as handled, so
        // keyPressEvent() accepts it and it does not travel on to the parent. The other deleting
        // branches do the same.
        if (editable) {
            const Before before = Now();
            if (event.key() == Qt::Key_Backspace)
                model_.Backspace();
            else
                model_.Delete();
            Finish(before, true);
        }
    } else if (editable && IsTypedText(event)) {
        const Before before = Now();
        model_.Insert(event.text(), LineEditModel::Kind::Typing);
        Finish(before, true);
    } else {
        // keyPressEvent() then ignores the event, which lets the parent widget have it. That is
        // how Escape, whose text is not printable, can reach a dialog and close it.
        return false;
    }
    return true;
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (IsContextMenuShortcut(*event)) {
        OpenContextMenuAtCaret(*this);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The signals go out before the event is ignored, so their handlers have run by the time a
        // parent dialog sees the key and presses its default button.
        emit returnPressed();
        emit editingFinished();
        event->ignore();
        return;
    }
    if (!ApplyKey(*event)) {
        event->ignore();
        return;
    }
    // Shift may have grown a selection, so it is offered again. After a typed capital letter
    // nothing is selected and the call does nothing.
    if (event->modifiers() & Qt::ShiftModifier) OfferSelection();
    event->accept();
}

void TEdit::PasteFirstLine(QClipboard::Mode mode) {
    // The read-only check for the paste key, the paste() slot and the menu entry alike; ApplyKey()
    // makes none of its own for pasting.
    if (readOnly_) return;
    const QString clip = QGuiApplication::clipboard()->text(mode);
    // As QLineEdit's own paste: an empty clipboard still replaces a selection.
    if (clip.isEmpty() && !hasSelectedText()) return;
    const Before before = Now();
    // The emptiness test above looks at the whole clipboard, not at its first line: "\r\n10"
    // passes it and inserts an empty text here.
    model_.Insert(FirstLine(clip), LineEditModel::Kind::Other);
    Finish(before, true);
}

void TEdit::OfferSelection() const {
    // Checked first so that losing a selection does not overwrite the primary selection with an
    // empty text.
    if (hasSelectedText() && QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText(selectedText(), QClipboard::Selection);
}

void TEdit::mousePressEvent(QMouseEvent* event) {
    // The field takes every press, as a line edit does: a right press
    // opens the menu, a middle one pastes the primary selection on release.
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    // The third press reaches this handler as an ordinary one, so the timer started by the double
    // click tells it apart. It must also land near that click: with a drag distance of 10, a shift
    // of (4, 5) counts as the same place and (5, 5) does not.
    if (tripleClick_.isActive() &&
        (at - tripleClickAt_).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        // Stopped so that a fourth press places the caret again. Returning before selecting_ is
        // set keeps a small drag from shrinking the full selection.
        tripleClick_.stop();
        OfferSelection();
        return;
    }
    selecting_ = true;
    // A plain press puts both anchor and caret here; with Shift the anchor stays and the selection
    // stretches to the press.
    MoveTo(cursorPositionAt(at), event->modifiers() & Qt::ShiftModifier);
}

void TEdit::mouseMoveEvent(QMouseEvent* event) {
    // buttons() is the set held down; button() names none during a move. Passing true keeps the
    // anchor where the press put it.
    if (selecting_ && (event->buttons() & Qt::LeftButton))
        MoveTo(cursorPositionAt(event->position().toPoint()), true);
    QWidget::mouseMoveEvent(event);
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        selecting_ = false;
        OfferSelection();
        return;
    }
    if (event->button() == Qt::MiddleButton && !readOnly_ &&
        QGuiApplication::clipboard()->supportsSelection()) {
        // The caret moves and reports as a step of its own, not as an edit. That drops the old
        // selection, so the paste below inserts at the click instead of replacing it, and takes
        // its own snapshot.
        const Before before = Now();
        model_.MoveCursor(cursorPositionAt(event->position().toPoint()), false);
        Finish(before, false);
        PasteFirstLine(QClipboard::Selection);
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    const WordRange word = WordAt(text(), cursorPositionAt(event->position().toPoint()));
    // setSelection() wants a length, not an end: a word from 6 to 10 becomes (6, 4).
    setSelection(word.start, word.end - word.start);
    // Dragging on from here grows the selection from the word's start.
    selecting_ = true;
    OfferSelection();
    tripleClickAt_ = event->position().toPoint();
    tripleClick_.start(QApplication::doubleClickInterval(), this);
}

void TEdit::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    // Arriving by keyboard selects everything for overtyping. A mouse press sets its own caret,
    // and a return from another window or a popup keeps the caret as it was.
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason) &&
        !hasSelectedText())
        selectAll();
    RestartBlink();
    update();
    QWidget::focusInEvent(event);
}

void TEdit::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    // The selection survives a popup or a switch of windows; otherwise opening the context menu
    // would clear what its Cut and Copy act on.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) deselect();
    UpdateCaretVisibility();
    update();
    // The field's own menu has the field as its parent, so opening it does not count as the end of
    // editing. A popup with another parent does.
    const QWidget* popup = QApplication::activePopupWidget();
    if (reason != Qt::PopupFocusReason || popup == nullptr || popup->parentWidget() != this)
        emit editingFinished();
    QWidget::focusOutEvent(event);
}

QMenu* TEdit::createStandardContextMenu() {
    // The parent matters beyond ownership: focusOutEvent() uses it to recognise this menu. Entries
    // are enabled from the state at this moment, so build a new menu for each opening.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const bool editable = !readOnly_;
    if (editable) {
        connect(AddEntry(*menu, "&Undo", QKeySequence::Undo, "edit-undo", isUndoAvailable()),
                &QAction::triggered, this, &TEdit::undo);
        connect(AddEntry(*menu, "&Redo", QKeySequence::Redo, "edit-redo", isRedoAvailable()),
                &QAction::triggered, this, &TEdit::redo);
        menu->addSeparator();
        connect(AddEntry(*menu, "Cu&t", QKeySequence::Cut, "edit-cut", hasSelectedText()),
                &QAction::triggered, this, &TEdit::cut);
    }
    connect(AddEntry(*menu, "&Copy", QKeySequence::Copy, "edit-copy", hasSelectedText()),
            &QAction::triggered, this, &TEdit::copy);
    if (editable) {
        const bool clipHolds = !QGuiApplication::clipboard()->text().isEmpty();
        connect(AddEntry(*menu, "&Paste", QKeySequence::Paste, "edit-paste", clipHolds),
                &QAction::triggered, this, &TEdit::paste);
        connect(
            AddEntry(*menu, "Delete", QKeySequence::UnknownKey, "edit-delete", hasSelectedText()),
            &QAction::triggered, this, [this] {
                const Before before = Now();
                model_.RemoveSelection();
                Finish(before, true);
            });
    }
    menu->addSeparator();
    // For a line of 5, a selection from 0 to 5 disables Select All and one from 0 to 4 leaves it
    // enabled. An empty line disables it too.
    const bool allSelected = model_.SelectionStart() == 0 && model_.SelectionEnd() == model_.Size();
    connect(AddEntry(*menu, "Select All", QKeySequence::SelectAll, "select-all",
                     model_.Size() > 0 && !allSelected),
            &QAction::triggered, this, &TEdit::selectAll);
    return menu;
}

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // popup() returns while the menu is still open, so it cannot be deleted here. Without this
    // attribute each menu would live until the field is destroyed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (readOnly_) {
        event->ignore();
        return;
    }
    const Before before = Now();
    if (event->replacementLength() > 0 || event->replacementStart() != 0) {
        // The replacement is given relative to the caret: with the caret at 5, a start of -3 and a
        // length of 3 select 2 to 5, which the commit string then replaces.
        const int start = model_.Cursor() + event->replacementStart();
        model_.SetSelection(start, event->replacementLength());
    }
    // A replacement with an empty commit string still has to go through, as it deletes the range.
    // An event that carries just composing text skips this and leaves the model alone.
    if (!event->commitString().isEmpty() || event->replacementLength() > 0)
        model_.Insert(event->commitString(), LineEditModel::Kind::Typing);
    // Composing text stays outside the model, so text() does not include it. It has to be set
    // before Finish(), which lays the line out again.
    preedit_ = event->preeditString();
    Finish(before, true);
    event->accept();
}

QVariant TEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    const int cursor = model_.Cursor();
    // Positions and texts below share this window and must stay consistent. With the caret at 5000
    // of 10000 it runs from 3976 to 6024, so the caret is reported as 1024 and an anchor at 100 is
    // clamped to 0.
    const int from = std::max(0, cursor - kSurroundingUnits);
    const int to = std::min(model_.Size(), cursor + kSurroundingUnits);
    const auto inWindow = [&](int position) { return std::clamp(position, from, to) - from; };
    switch (query) {
        case Qt::ImEnabled: return isEnabled() && !readOnly_;
        case Qt::ImCursorRectangle: return cursorRect_;
        case Qt::ImAnchorRectangle: {
            const int x = qRound(origin_.x() + layout_.X(model_.Anchor()));
            return QRect(x, cursorRect_.y(), 1, cursorRect_.height());
        }
        case Qt::ImFont: return font();
        case Qt::ImCursorPosition: return inWindow(cursor);
        case Qt::ImAnchorPosition: return inWindow(model_.Anchor());
        case Qt::ImSurroundingText: return model_.Text().mid(from, to - from);
        case Qt::ImCurrentSelection: {
            // Clipped to the same window, so selecting a huge line hands over at most 2048 units.
            const int start = std::clamp(model_.SelectionStart(), from, to);
            const int end = std::clamp(model_.SelectionEnd(), from, to);
            return model_.Text().mid(start, end - start);
        }
        case Qt::ImTextBeforeCursor: return model_.Text().mid(from, cursor - from);
        case Qt::ImTextAfterCursor: return model_.Text().mid(cursor, to - cursor);
        case Qt::ImMaximumTextLength: return QVariant();
        case Qt::ImReadOnly: return readOnly_;
        default: return QWidget::inputMethodQuery(query);
    }
}

void TEdit::dragEnterEvent(QDragEnterEvent* event) {
    if (!readOnly_ && event->mimeData()->hasText()) {
        event->acceptProposedAction();
        // Shows the drop caret at the point of entry at once, without waiting for the first move.
        dragMoveEvent(event);
    }
}

void TEdit::dragMoveEvent(QDragMoveEvent* event) {
    if (readOnly_ || !event->mimeData()->hasText()) return;
    // A preview: the model's caret and selection stay untouched until the drop.
    dropCursor_ = cursorPositionAt(event->position().toPoint());
    event->acceptProposedAction();
    Relayout();
    RestartBlink();
}

void TEdit::dragLeaveEvent(QDragLeaveEvent*) {
    // -1 means no drop is under way; the new layout then puts the caret back at the model's
    // position.
    dropCursor_ = -1;
    Relayout();
    RestartBlink();
}

void TEdit::dropEvent(QDropEvent* event) {
    const QString dropped = event->mimeData()->text();
    // Tests for null, not for empty: an empty but non-null text goes on to the insertion below.
    if (readOnly_ || dropped.isNull()) {
        event->ignore();
        dropCursor_ = -1;
        Relayout();
        return;
    }
    const Before before = Now();
    // Moving without selecting drops the old selection first, so the dropped text goes in at the
    // pointer and does not replace what was selected.
    model_.MoveCursor(cursorPositionAt(event->position().toPoint()), false);
    // Cleared before Finish(), whose layout would otherwise still place the caret for a drop in
    // progress.
    dropCursor_ = -1;
    event->acceptProposedAction();
    model_.Insert(FirstLine(dropped), LineEditModel::Kind::Other);
    Finish(before, true);
}

}  // namespace skorvik
