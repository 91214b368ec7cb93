#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>

class QPainter;

namespace skorvik {

// The part of a one-line field's text that shows: a slice of the text,
// scrolled so that the caret is in view, laid out on its own. Its cost
// follows the field's width, never the text's length.
class LineLayout {
public:
    // Lays out what shows of `text` in `width` pixels, scrolled the least
    // from where it was so that `cursor` (with `preedit`, the input
    // method's text being composed, at the caret) shows.
    void Update(const QString& text, int cursor, const QString& preedit, const QFont& font,
                int width);

    // The x of `position` in the text, from the left edge of the line;
    // below 0 or beyond the width where it does not show.
    qreal X(int position) const;
    // The position in the text nearest to `x`, within what shows.
    int PositionAt(qreal x) const;
    // The width of the character at `position`; 0 where it does not show.
    qreal Advance(int position) const;
    qreal Height() const { return height_; }
    qreal Ascent() const { return ascent_; }
    // The shown part's first and last position in the text.
    int First() const { return first_; }
    int Last() const { return first_ + static_cast<int>(slice_.size()) - preeditSize_; }

    // Draws the shown text at `origin` (the top left of the line), the
    // selection [selectionStart, selectionEnd) in `highlight`, the caret
    // at `cursor` when `caretWidth` > 0.
    void Draw(QPainter& painter, QPointF origin, int selectionStart, int selectionEnd,
              const QBrush& highlight, const QBrush& highlightedText, int cursor,
              int caretWidth) const;

private:
    void LayOut(const QString& text, int from, int cursor, const QString& preedit,
                const QFont& font);
    // The slice position of a text position, the preedit counted in.
    int SlicePosition(int position) const;
    qreal SliceX(int slicePosition) const;
    // Where the line starts when scrolled `x` pixels past the slice's start.
    struct Scroll {
        int first;
        qreal offset;
    };
    Scroll ScrollTo(qreal x) const;

    int width_ = 0;
    int first_ = 0;
    // How far the first character starts left of the line.
    qreal offset_ = 0;
    int cursor_ = 0;
    int preeditSize_ = 0;
    qreal height_ = 0;
    qreal ascent_ = 0;
    QString slice_;
    QTextLayout layout_;
};

}  // namespace skorvik
