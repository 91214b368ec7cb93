#pragma once

#include <utility>
#include <vector>

#include <QString>

namespace skorvik {

// The text of a one-line field, its caret and selection anchor, and the
// steps Ctrl+Z takes back, without any drawing. Positions count UTF-16
// units, as QString does. The steps are grouped as a QLineEdit groups them:
// a typed run, a run of Backspace or of Delete, each is one step, and so is
// typing over a selection together with what is typed after it; moving the
// caret or calling StartNewStep() ends a run. A step keeps only what it
// needs to be taken back: a removed text is kept, an inserted one is known
// by its length until it is undone, so a 10 MiB paste costs the history
// nothing beyond the text itself.
class LineEditModel {
public:
    // What a typing step joins: letters typed, or a run of Backspace or of
    // Delete; a paste, a cut or a drop is a step of its own.
    enum class Kind { Typing, Backspace, Delete, Other };

    const QString& Text() const { return text_; }
    int Size() const { return static_cast<int>(text_.size()); }
    int Cursor() const { return cursor_; }
    int Anchor() const { return anchor_; }
    bool HasSelection() const { return cursor_ != anchor_; }
    int SelectionStart() const { return cursor_ < anchor_ ? cursor_ : anchor_; }
    int SelectionEnd() const { return cursor_ < anchor_ ? anchor_ : cursor_; }
    QString SelectedText() const;

    // Replaces the text, the caret at its end; the history is forgotten.
    void SetText(const QString& text);

    // Moves the caret to `position` (clamped to the text), the anchor with
    // it unless `select`.
    void MoveCursor(int position, bool select);
    // Selects `length` characters from `start`, the caret at the far end
    // (before `start` for a negative length).
    void SetSelection(int start, int length);
    void SelectAll();
    void Deselect();

    // Replaces the selection with `text` at the caret: one step, or part
    // of the running one when `kind` is Typing and the caret has not moved.
    void Insert(const QString& text, Kind kind = Kind::Other);
    // Backspace and Delete: the selection if there is one, else the
    // character (or surrogate pair) before or after the caret.
    void Backspace();
    void Delete();
    // Removes the selection as a step of its own.
    void RemoveSelection();

    // What follows is a step of its own for Undo().
    void StartNewStep() { joinable_ = false; }

    bool IsUndoAvailable() const { return !undo_.empty(); }
    bool IsRedoAvailable() const { return !redo_.empty(); }
    void Undo();
    void Redo();

    // What the last change of the text took out and put in at `position`.
    struct Change {
        int position = 0;
        QString removed;
        QString inserted;
    };
    // Hands over the last change once, so that a text taken out is not held
    // here after the change has been told.
    Change TakeLastChange() { return std::exchange(lastChange_, {}); }
    // Counts the changes of the text: it differs after any change.
    int Revision() const { return revision_; }

    // The text a step keeps, in UTF-16 units, over the whole history.
    qsizetype HistoryUnits() const;

private:
    struct Step {
        Kind kind = Kind::Other;
        int position = 0;
        // Undoable: the text taken out is kept, the text put in is known by
        // its length. Once undone the two swap roles for Redo().
        QString kept;
        int length = 0;
        int cursorBefore = 0;
        int anchorBefore = 0;
    };

    // Replaces [start, end) with `text` as one step of `kind`.
    void Replace(int start, int end, const QString& text, Kind kind);
    bool JoinsLastStep(Kind kind, int start, int end, const QString& text) const;
    int Clamped(int position) const;
    // Replaces [position, position + length) with `with`, noting the change.
    void Apply(int position, int length, const QString& with);

    QString text_;
    int cursor_ = 0;
    int anchor_ = 0;
    std::vector<Step> undo_;
    std::vector<Step> redo_;
    bool joinable_ = false;
    Change lastChange_;
    int revision_ = 0;
};

}  // namespace skorvik
