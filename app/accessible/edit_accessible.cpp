/*
 * Answers accessibility queries about one TEdit by going to the widget on every call, so no copy
 * of its text, caret or selection is kept here that could fall out of step. Callers reach the text
 * and editing functions through interface_cast. Offsets that move the caret, select or edit are
 * clamped to the current text before they reach the widget, and inserting and deleting are both
 * special cases of replaceText.
 */
#include "app/accessible/edit_accessible.h"

#include <algorithm>

#include <QAccessibleWidget>

#include "app/widgets/TEdit.h"

namespace skorvik {
namespace {

// Offsets count the characters of the field's text, as QLineEdit does.
class EditAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit EditAccessible(TEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    // The caller turns the void pointer back into the interface it asked for. Each base class sits
    // at its own address inside the object, so the cast to that exact base is needed; a bare
    // `this` would point at the wrong part.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Edit()->isReadOnly();
        state.editable = !state.readOnly;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value) return Edit()->text();
        return QAccessibleWidget::text(type);
    }

    void setText(QAccessible::Text type, const QString& text) override {
        if (type == QAccessible::Value)
            Edit()->setText(text);
        else
            QAccessibleWidget::setText(type, text);
    }

    QString text(int startOffset, int endOffset) const override {
        return Edit()->text().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }

    int cursorPosition() const override { return Edit()->cursorPosition(); }

    void setCursorPosition(int position) override { Edit()->setCursorPosition(Clamped(position)); }

    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }

    // Both offsets are zeroed first, so the caller gets an empty range when nothing is selected or
    // the index is not 0.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && Edit()->hasSelectedText()) {
            *startOffset = Edit()->selectionStart();
            *endOffset = Edit()->selectionEnd();
        }
    }

    // The field holds one selection, as the user's mouse and keys make it.
    void addSelection(int startOffset, int endOffset) override { Select(startOffset, endOffset); }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) Select(startOffset, endOffset);
    }

    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) Edit()->deselect();
    }

    QRect characterRect(int offset) const override {
        const QRect rect = Edit()->CharacterRect(offset);
        if (rect.isEmpty()) return {};
        return {Edit()->mapToGlobal(rect.topLeft()), rect.size()};
    }

    // Points outside the field give -1; without the check cursorPositionAt would answer with the
    // nearest position.
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = Edit()->mapFromGlobal(point);
        if (!Edit()->rect().contains(local)) return -1;
        return Edit()->cursorPositionAt(local);
    }

    // Moving the caret to each end scrolls the line so that both show, as
    // far as the field is wide.
    void scrollToSubstring(int startIndex, int endIndex) override {
        // The order matters: the start comes last, so it is the end that stays in view when the
        // field is too narrow for both. The caret is left at the start.
        Edit()->setCursorPosition(Clamped(endIndex));
        Edit()->setCursorPosition(Clamped(startIndex));
    }

    // Plain text: one run without attributes of its own.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }

    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }

    // Works on a copy of the text and sets it back whole. With "205", the range 1 to 3 and an
    // empty text leave "2". A reversed range removes nothing: for 3 to 1, end becomes max(3, 1) =
    // 3, and the text is inserted at 3.
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        const int start = Clamped(startOffset);
        const int end = std::max(start, Clamped(endOffset));
        Edit()->setText(Edit()->text().replace(start, end - start, text));
    }

private:
    TEdit* Edit() const { return static_cast<TEdit*>(widget()); }

    // The upper bound is the length itself, not the last index, because the caret may stand after
    // the last character: "10" has positions 0 to 2.
    int Clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }

    // The length may be negative, which QLineEdit takes as selecting backwards: anchor 4 and
    // position 1 give start 4 and length -3, with the caret at 1.
    void Select(int anchor, int position) {
        const int start = Clamped(anchor);
        Edit()->setSelection(start, Clamped(position) - start);
    }
};

}  // namespace

QAccessibleInterface* NewEditAccessible(TEdit* edit) { return new EditAccessible(edit); }

}  // namespace skorvik
