/*
 * Lays out and draws a window of a long line. Update picks the slice and the scroll offset,
 * calling LayOut again when the caret or the end of the text would stand wrongly, and the other
 * methods read the layout it leaves, so it has to run first. Three coordinates meet here:
 * positions in the text, positions in the slice, which count the preedit in, and pixels, from
 * which `offset_` is taken off to get what shows.
 */
#include "app/widgets/line_layout.h"

#include <algorithm>
#include <limits>

#include <QPainter>
#include <QTextLine>
#include <QTextOption>

namespace skorvik {
namespace {

// How many UTF-16 units a slice holds for a line `width` pixels wide: more
// than fill it in any font a field is drawn in, few enough that laying it
// out costs nothing to speak of.
int SliceLength(int width) { return 2 * std::max(width, 0) + 64; }

// `position` moved off the second half of a surrogate pair.
int OnCharacter(const QString& text, int position) {
    // The end of the text is a valid position with no character to look at, hence the upper bound.
    if (position > 0 && position < text.size() && text.at(position).isLowSurrogate() &&
        text.at(position - 1).isHighSurrogate())
        return position - 1;
    return position;
}

}  // namespace

void LineLayout::LayOut(const QString& text, int from, int cursor, const QString& preedit,
                        const QFont& font) {
    const int size = static_cast<int>(text.size());
    first_ = OnCharacter(text, std::clamp(from, 0, size));
    const int end = OnCharacter(text, std::min(size, first_ + SliceLength(width_)));
    cursor_ = cursor;
    // With the caret outside the slice the preedit is left out, and its size of 0 keeps the
    // position sums right.
    const bool composing = !preedit.isEmpty() && cursor >= first_ && cursor <= end;
    preeditSize_ = composing ? static_cast<int>(preedit.size()) : 0;
    slice_ = composing
                 ? text.mid(first_, cursor - first_) + preedit + text.mid(cursor, end - cursor)
                 : text.mid(first_, end - first_);

    layout_.clearLayout();
    layout_.setText(slice_);
    layout_.setFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);
    QList<QTextLayout::FormatRange> formats;
    if (composing) {
        QTextLayout::FormatRange underline;
        underline.start = cursor - first_;
        underline.length = preeditSize_;
        underline.format.setFontUnderline(true);
        formats.append(underline);
    }
    layout_.setFormats(formats);
    layout_.beginLayout();
    QTextLine line = layout_.createLine();
    line.setLineWidth(std::numeric_limits<int>::max() / 4);
    layout_.endLayout();
    height_ = line.height();
    ascent_ = line.ascent();
}

// The caret's own position maps to before the preedit, later ones to after it. With `first_` 10,
// the caret at 12 and 3 units of preedit, 12 gives 2 and 13 gives 6.
int LineLayout::SlicePosition(int position) const {
    int slice = position - first_;
    if (preeditSize_ > 0 && position > cursor_) slice += preeditSize_;
    return slice;
}

qreal LineLayout::SliceX(int slicePosition) const {
    return layout_.lineAt(0).cursorToX(slicePosition);
}

// The slice position at or left of `x` and how far left of `x` it stands.
LineLayout::Scroll LineLayout::ScrollTo(qreal x) const {
    if (x <= 0) return {first_, 0};
    // The hit may lie right of `x`, so the loop steps back to a character starting at or before
    // it. With characters 10 pixels wide, x = 25 gives slice position 2 and offset 5.
    int slice = layout_.lineAt(0).xToCursor(x, QTextLine::CursorOnCharacter);
    while (slice > 0 && SliceX(slice) > x) slice = layout_.previousCursorPosition(slice);
    return {first_ + slice, x - SliceX(slice)};
}

void LineLayout::Update(const QString& text, int cursor, const QString& preedit, const QFont& font,
                        int width) {
    // Set before LayOut is called, which sizes the slice by it.
    width_ = width;
    const int size = static_cast<int>(text.size());
    cursor = std::clamp(cursor, 0, size);
    // As a line edit scrolls: the caret no further right than the last
    // pixel, and no text end short of it while the line is scrolled.
    const qreal right = width - 1;
    const int from = std::min({first_, cursor, size});
    // An offset belongs to the old first character. It is also dropped when the caret stands
    // before the first one shown, which would otherwise be cut off at the left edge.
    if (from != first_ || cursor == from) offset_ = 0;
    LayOut(text, from, cursor, preedit, font);
    // Both lambdas read the layout when called, so after a further LayOut they answer for the new
    // slice.
    const auto caretX = [&] { return SliceX(SlicePosition(cursor) + preeditSize_); };
    const auto endX = [&] { return SliceX(static_cast<int>(slice_.size())); };
    Scroll scroll{first_, offset_};
    if (cursor > Last() || caretX() - offset_ > right) {
        // Starting half a slice before the caret leaves text on its left to scroll over. In a
        // width of 100 that is 132 units; a caret then at x = 300 scrolls by 201 and stands at 99,
        // the last pixel.
        LayOut(text, cursor - SliceLength(width) / 2, cursor, preedit, font);
        scroll = ScrollTo(caretX() - right);
    } else if ((first_ > 0 || offset_ > 0) && Last() == size && endX() - offset_ < right) {
        // The text has become too short for the scroll, so the line is pulled right until its end
        // meets the edge. If it all fits, the scroll asked for is not above 0 and ScrollTo returns
        // the start of the slice, unscrolled.
        LayOut(text, size - SliceLength(width), cursor, preedit, font);
        scroll = ScrollTo(endX() - right);
    } else {
        return;
    }
    // `first_` moves to the first character shown, and `offset_` is measured from that character,
    // so the two are set together.
    LayOut(text, scroll.first, cursor, preedit, font);
    offset_ = scroll.offset;
}

qreal LineLayout::X(int position) const {
    if (position < first_) return -1 - offset_;
    if (position > Last()) return std::numeric_limits<int>::max() / 4;
    return SliceX(SlicePosition(position)) - offset_;
}

int LineLayout::PositionAt(qreal x) const {
    int slice = layout_.lineAt(0).xToCursor(x + offset_, QTextLine::CursorBetweenCharacters);
    const int caret = cursor_ - first_;
    // A hit inside the preedit counts as the caret. With the caret at slice position 2 and 3 units
    // of preedit, 4 gives 2 and 6 gives 3.
    if (preeditSize_ > 0 && slice > caret) slice = std::max(caret, slice - preeditSize_);
    return first_ + slice;
}

qreal LineLayout::Advance(int position) const {
    if (position < first_ || position >= Last()) return 0;
    const int slice = SlicePosition(position);
    return SliceX(layout_.nextCursorPosition(slice)) - SliceX(slice);
}

void LineLayout::Draw(QPainter& painter, QPointF origin, int selectionStart, int selectionEnd,
                      const QBrush& highlight, const QBrush& highlightedText, int cursor,
                      int caretWidth) const {
    QList<QTextLayout::FormatRange> selections;
    const int start = std::max(selectionStart, first_);
    const int end = std::min(selectionEnd, Last());
    if (start < end) {
        QTextLayout::FormatRange selection;
        selection.start = SlicePosition(start);
        // Taken as a difference of slice positions, so a preedit inside the selection is counted
        // in.
        selection.length = SlicePosition(end) - selection.start;
        selection.format.setBackground(highlight);
        selection.format.setForeground(highlightedText);
        selections.append(selection);
    }
    const QPointF lineStart = origin - QPointF(offset_, 0);
    layout_.draw(&painter, lineStart, selections);
    // The caret is drawn after the preedit, where composing goes on.
    if (caretWidth > 0 && cursor >= first_ && cursor <= Last())
        layout_.drawCursor(&painter, lineStart, SlicePosition(cursor) + preeditSize_, caretWidth);
}

}  // namespace skorvik
