#pragma once

#include <QBasicTimer>
#include <QClipboard>
#include <QWidget>

#include "app/widgets/line_edit_model.h"
#include "app/widgets/line_layout.h"

class QMenu;
class QStyleOptionFrame;

namespace skorvik {

// A single-line edit field that works, looks and speaks as QLineEdit, with
// no length limit and a cost that does not grow with its text: it lays out
// and paints only the part of the line that shows, and its undo history
// keeps one record per step (line_edit_model.h), so ten mebibytes in it
// type as fast as ten characters. Text with line breaks that is pasted or
// dropped into it keeps only what comes before the first line break or
// NUL, so one cell copied from a spreadsheet ("10" and a line end) reads as
// 10. Tabs, a byte-order mark and every other character stay as they are,
// for the reading rule to judge (test_support/paste_cases.json). Shift+F10
// opens the context menu, as the Menu key does.
class TEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged USER true)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition)
    Q_PROPERTY(QString selectedText READ selectedText)
    Q_PROPERTY(bool hasSelectedText READ hasSelectedText)
    Q_PROPERTY(bool undoAvailable READ isUndoAvailable)
    Q_PROPERTY(bool redoAvailable READ isRedoAvailable)

public:
    explicit TEdit(QWidget* parent = nullptr);

    QString text() const { return model_.Text(); }
    QString displayText() const { return model_.Text(); }
    QString selectedText() const { return model_.SelectedText(); }
    bool hasSelectedText() const { return model_.HasSelection(); }
    // The first selected character, or -1 without a selection.
    int selectionStart() const { return hasSelectedText() ? model_.SelectionStart() : -1; }
    int selectionEnd() const { return hasSelectedText() ? model_.SelectionEnd() : -1; }
    int selectionLength() const { return model_.SelectionEnd() - model_.SelectionStart(); }
    int cursorPosition() const { return model_.Cursor(); }
    void setCursorPosition(int position);
    void setSelection(int start, int length);
    void deselect();
    // The caret position nearest to `point`, in the field's coordinates.
    int cursorPositionAt(const QPoint& point) const;
    // The caret's rectangle, centred on the caret.
    QRect cursorRect() const { return cursorRect_; }
    // Replaces the selection with `text`, as typing it would.
    void insert(const QString& text);
    bool isUndoAvailable() const { return model_.IsUndoAvailable(); }
    bool isRedoAvailable() const { return model_.IsRedoAvailable(); }
    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);

    // Where the character at `offset` is drawn, in the field's coordinates;
    // an empty rectangle outside the text or the part of it that shows.
    QRect CharacterRect(int offset) const;

    // The toolkit's own menu for a line edit, in the user's language.
    QMenu* createStandardContextMenu();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

public slots:
    void setText(const QString& text);
    void clear() { setText(QString()); }
    void selectAll();
    void undo();
    void redo();
    void cut();
    void copy() const;
    // Pastes the first line of the clipboard's text.
    void paste() { PasteFirstLine(QClipboard::Clipboard); }

signals:
    void textChanged(const QString& text);
    // The user changed the text; setText() does not emit it.
    void textEdited(const QString& text);
    void cursorPositionChanged(int oldPosition, int newPosition);
    void selectionChanged();
    void returnPressed();
    void editingFinished();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // What a change started from, for the signals and notices after it.
    struct Before {
        int revision;
        int cursor;
        int anchor;
    };
    Before Now() const { return {model_.Revision(), model_.Cursor(), model_.Anchor()}; }
    // Emits what changed since `before`, tells assistive technology, and
    // lays the line out again; `edited` when the user made the change.
    void Finish(const Before& before, bool edited);
    void NotifyAccessibility(const Before& before, bool edited, bool selectionMoved);

    // Applies a key that edits or moves; false for a key the field leaves
    // to the window.
    bool ApplyKey(QKeyEvent& event);
    // A key the field takes before the window's shortcuts see it.
    bool TakesKey(const QKeyEvent& event) const;
    void MoveTo(int position, bool select);
    void PasteFirstLine(QClipboard::Mode mode);
    // The selection to the primary selection, where the desktop has one.
    void OfferSelection() const;

    void InitStyleOption(QStyleOptionFrame& option) const;
    // Lays out what shows and places the caret: the one place that works
    // out geometry, so that paint only draws.
    void Relayout();
    // Shows the caret and starts its blink again.
    void RestartBlink();
    void UpdateCaretVisibility();
    QRect LineRect() const;

    LineEditModel model_;
    LineLayout layout_;
    QString preedit_;
    bool readOnly_ = false;
    // Drawing, as worked out by Relayout() and the blink.
    QPointF origin_;
    QRect cursorRect_;
    bool caretWanted_ = false;
    bool caretOn_ = false;
    int dropCursor_ = -1;
    QBasicTimer blink_;
    // Mouse: a press that may grow a selection, and the time of a double
    // click, which a third click makes a select-all.
    bool selecting_ = false;
    QBasicTimer tripleClick_;
    QPoint tripleClickAt_;
};

}  // namespace skorvik
