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
    const bool composing = !preedit.isEmpty() && cursor >= first_ && cursor <= end;
    preeditSize_ = composing ? static_cast<int>(preedit.size()) : 0;
    slice_ = composing ? text.mid(first_, cursor - first_) + preedit + text.mid(cursor, end - cursor)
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

int LineLayout::SlicePosition(int position) const {
    int slice = position - first_;
    if (preeditSize_ > 0 && position > cursor_) slice += preeditSize_;
    return slice;
}

qreal LineLayout::SliceX(int slicePosition) const {
    return layout_.lineAt(0).cursorToX(slicePosition);
}

// The first slice position at or right of `x`.
int LineLayout::SliceAtOrRightOf(qreal x) const {
    const QTextLine line = layout_.lineAt(0);
    int slice = line.xToCursor(x, QTextLine::CursorOnCharacter);
    if (SliceX(slice) < x) slice = layout_.nextCursorPosition(slice);
    return slice;
}

void LineLayout::Update(const QString& text, int cursor, const QString& preedit, const QFont& font,
                        int width) {
    width_ = width;
    const int size = static_cast<int>(text.size());
    cursor = std::clamp(cursor, 0, size);
    const qreal right = width - 1;
    LayOut(text, std::min({first_, cursor, size}), cursor, preedit, font);
    const int caret = SlicePosition(cursor) + preeditSize_;
    if (cursor > Last() || SliceX(caret) > right) {
        // Scrolls right until the caret stands at the right edge.
        LayOut(text, cursor - SliceLength(width) / 2, cursor, preedit, font);
        const int from = first_ + SliceAtOrRightOf(SliceX(SlicePosition(cursor) + preeditSize_) - right);
        LayOut(text, std::min(from, cursor), cursor, preedit, font);
    } else if (first_ > 0 && Last() == size && SliceX(static_cast<int>(slice_.size())) < right) {
        // Text was taken away at the end: scrolls back to fill the width.
        const int was = first_;
        LayOut(text, size - SliceLength(width) / 2, cursor, preedit, font);
        const qreal overflow = SliceX(static_cast<int>(slice_.size())) - right;
        const int from = overflow <= 0 ? first_ : first_ + SliceAtOrRightOf(overflow);
        LayOut(text, std::min(from, was), cursor, preedit, font);
    }
}

qreal LineLayout::X(int position) const {
    if (position < first_) return -1;
    if (position > Last()) return std::numeric_limits<int>::max() / 4;
    return SliceX(SlicePosition(position));
}

int LineLayout::PositionAt(qreal x) const {
    int slice = layout_.lineAt(0).xToCursor(x, QTextLine::CursorBetweenCharacters);
    const int caret = cursor_ - first_;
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
        selection.length = SlicePosition(end) - selection.start;
        selection.format.setBackground(highlight);
        selection.format.setForeground(highlightedText);
        selections.append(selection);
    }
    layout_.draw(&painter, origin, selections);
    if (caretWidth > 0 && cursor >= first_ && cursor <= Last())
        layout_.drawCursor(&painter, origin, SlicePosition(cursor) + preeditSize_, caretWidth);
}

}  // namespace skorvik
