/*
 * Holds the text, caret and history of a one-line field and turns edits into steps that can be
 * undone. Insert, Backspace, Delete and RemoveSelection all end in Replace, which has Apply change
 * the text and then extends the last step or pushes a new one. Undo and Redo move a step between
 * the two stacks and swap what it keeps. Apply leaves the text it took out in `lastChange_`, and
 * the history reads it from there, so it must be read before the next change.
 */
#include "app/widgets/line_edit_model.h"

#include <algorithm>
#include <utility>

namespace skorvik {
namespace {}  // namespace

void LineEditModel::Apply(int position, int length, const QString& with) {
    lastChange_ = {position, text_.mid(position, length), with};
    // A change of the whole text takes over the new text's buffer instead
    // of copying it into the old one.
    if (position == 0 && length == text_.size())
        text_ = with;
    else
        text_.replace(position, length, with);
    ++revision_;
}

QString LineEditModel::SelectedText() const {
    return text_.mid(SelectionStart(), SelectionEnd() - SelectionStart());
}

void LineEditModel::SetText(const QString& text) {
    lastChange_ = {0, text_, text};
    text_ = text;
    ++revision_;
    cursor_ = anchor_ = Size();
    undo_.clear();
    redo_.clear();
    joinable_ = false;
}

int LineEditModel::Clamped(int position) const { return std::clamp(position, 0, Size()); }

void LineEditModel::MoveCursor(int position, bool select) {
    position = Clamped(position);
    // A move to where the caret already stands does not end a typed run.
    if (position != cursor_) joinable_ = false;
    cursor_ = position;
    if (!select) anchor_ = position;
}

void LineEditModel::SetSelection(int start, int length) {
    anchor_ = Clamped(start);
    // Uses the `start` given, not the clamped one: SetSelection(-2, 5) selects [0, 3) in a long
    // enough text.
    MoveCursor(start + length, true);
}

void LineEditModel::SelectAll() {
    anchor_ = 0;
    MoveCursor(Size(), true);
}

void LineEditModel::Deselect() { anchor_ = cursor_; }

void LineEditModel::Insert(const QString& text, Kind kind) {
    Replace(SelectionStart(), SelectionEnd(), text, kind);
}

// A combining mark is taken out alone and its letter stays, unlike a caret step, which passes
// both.
void LineEditModel::Backspace() {
    if (HasSelection()) return RemoveSelection();
    if (cursor_ == 0) return;
    int start = cursor_ - 1;
    if (start > 0 && text_.at(start).isLowSurrogate() && text_.at(start - 1).isHighSurrogate())
        --start;
    Replace(start, cursor_, QString(), Kind::Backspace);
}

void LineEditModel::Delete() {
    if (HasSelection()) return RemoveSelection();
    if (cursor_ == Size()) return;
    int end = cursor_ + 1;
    if (end < Size() && text_.at(end - 1).isHighSurrogate() && text_.at(end).isLowSurrogate())
        ++end;
    Replace(cursor_, end, QString(), Kind::Delete);
}

void LineEditModel::RemoveSelection() {
    if (HasSelection()) Replace(SelectionStart(), SelectionEnd(), QString(), Kind::Other);
}

bool LineEditModel::JoinsLastStep(Kind kind, int start, int end, const QString& text) const {
    if (!joinable_ || undo_.empty() || undo_.back().kind != kind) return false;
    const Step& last = undo_.back();
    switch (kind) {
        // After "12" typed at 0 the step has position 0 and length 2, so the next letter joins at
        // 2. Typing over a selection has start != end and opens a new step.
        case Kind::Typing: return start == end && start == last.position + last.length;
        case Kind::Backspace: return text.isEmpty() && end == last.position;
        case Kind::Delete: return text.isEmpty() && start == last.position;
        case Kind::Other: return false;
    }
    return false;
}

void LineEditModel::Replace(int start, int end, const QString& text, Kind kind) {
    if (start == end && text.isEmpty()) return;
    // The steps to redo hold positions in the text as it was before this edit.
    redo_.clear();
    const bool joins = JoinsLastStep(kind, start, end, text);
    const int cursorBefore = cursor_;
    const int anchorBefore = anchor_;
    Apply(start, end - start, text);
    const QString& removed = lastChange_.removed;
    if (joins) {
        Step& last = undo_.back();
        if (kind == Kind::Typing) last.length += static_cast<int>(text.size());
        // Backspacing twice at the end of "123" keeps "3" at 2, then "23" at 1. A run of Delete
        // stays at one position and appends instead.
        if (kind == Kind::Backspace) {
            last.kept.prepend(removed);
            last.position = start;
        }
        if (kind == Kind::Delete) last.kept.append(removed);
    } else {
        undo_.push_back(
            {kind, start, removed, static_cast<int>(text.size()), cursorBefore, anchorBefore});
    }
    cursor_ = anchor_ = start + static_cast<int>(text.size());
    joinable_ = kind != Kind::Other;
}

void LineEditModel::Undo() {
    if (undo_.empty()) return;
    Step step = std::move(undo_.back());
    undo_.pop_back();
    Apply(step.position, step.length, step.kept);
    // The new length comes from `kept`, so it is taken before `kept` is overwritten. Undoing a
    // typed "123" turns length 3 and kept "" into length 0 and kept "123".
    step.length = static_cast<int>(step.kept.size());
    step.kept = lastChange_.removed;
    cursor_ = step.cursorBefore;
    anchor_ = step.anchorBefore;
    redo_.push_back(std::move(step));
    joinable_ = false;
}

void LineEditModel::Redo() {
    if (redo_.empty()) return;
    Step step = std::move(redo_.back());
    redo_.pop_back();
    Apply(step.position, step.length, step.kept);
    // The caret goes after the text put back, as it stood after the edit; `cursorBefore` stays in
    // the step for the next Undo.
    cursor_ = anchor_ = step.position + static_cast<int>(step.kept.size());
    step.length = static_cast<int>(step.kept.size());
    step.kept = lastChange_.removed;
    undo_.push_back(std::move(step));
    joinable_ = false;
}

qsizetype LineEditModel::HistoryUnits() const {
    qsizetype units = 0;
    for (const auto* steps : {&undo_, &redo_})
        for (const Step& step : *steps) units += step.kept.size();
    return units;
}

}  // namespace skorvik
