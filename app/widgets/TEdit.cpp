/*
 * A one-line text field built directly on QWidget: model_ holds the text, cursor, anchor and undo
 * steps, layout_ turns them into pixels, and the style draws the panel. A method that edits or
 * selects takes a snapshot with Now(), changes model_ and passes the snapshot to Finish, which
 * lays out again, restarts the blink, tells assistive technology and emits signals for what
 * differs. Relayout leaves origin_ and cursorRect_ for painting, hit tests and blinking, so it
 * must follow a change of text, cursor, font, style or size.
 */
#include "app/widgets/TEdit.h"

#include <algorithm>

#include <QAccessible>
#include <QGuiApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>

#include "app/widgets/line_cursor_moves.h"

namespace skorvik {
namespace {

// QLineEdit's margins around its text inside the style's contents rectangle.
constexpr int kHorizontalMargin = 2;
// Counts only in the size hints; LineRect centres the line in whatever height the style leaves.
constexpr int kVerticalMargin = 1;

}  // namespace

TEdit::TEdit(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_KeyCompression);
    setAttribute(Qt::WA_MacShowFocusRect);
    setBackgroundRole(QPalette::Base);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    setCursor(Qt::IBeamCursor);
    setMouseTracking(true);
    setAcceptDrops(true);
    // Gives origin_ and cursorRect_ their values before anything paints or asks for a position.
    Relayout();
}

void TEdit::setText(const QString& text) {
    const Before before = Now();
    model_.SetText(text);
    // Not marked as edited: textChanged goes out, textEdited does not.
    Finish(before, false);
}

void TEdit::setCursorPosition(int position) { MoveTo(position, false); }

void TEdit::setSelection(int start, int length) {
    const Before before = Now();
    model_.SetSelection(start, length);
    Finish(before, false);
}

void TEdit::deselect() {
    const Before before = Now();
    model_.Deselect();
    Finish(before, false);
}

void TEdit::selectAll() {
    const Before before = Now();
    model_.SelectAll();
    Finish(before, false);
}

void TEdit::insert(const QString& text) {
    const Before before = Now();
    model_.Insert(text, LineEditModel::Kind::Typing);
    Finish(before, true);
}

void TEdit::undo() {
    if (readOnly_) return;
    const Before before = Now();
    model_.Undo();
    Finish(before, true);
}

void TEdit::redo() {
    if (readOnly_) return;
    const Before before = Now();
    model_.Redo();
    Finish(before, true);
}

void TEdit::copy() const {
    // Without a selection the clipboard keeps what it had.
    if (hasSelectedText()) QGuiApplication::clipboard()->setText(selectedText());
}

void TEdit::cut() {
    if (readOnly_ || !hasSelectedText()) return;
    // Must come before RemoveSelection, after which there is no selected text to copy.
    copy();
    const Before before = Now();
    model_.RemoveSelection();
    Finish(before, true);
}

void TEdit::setReadOnly(bool readOnly) {
    if (readOnly == readOnly_) return;
    readOnly_ = readOnly;
    setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
    setCursor(readOnly ? Qt::ArrowCursor : Qt::IBeamCursor);
    QAccessible::State changed;
    // Names the flag that changed, not its new value, so it is true in both directions.
    changed.readOnly = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
    UpdateCaretVisibility();
    update();
}

int TEdit::cursorPositionAt(const QPoint& point) const {
    const qreal x = point.x() - origin_.x();
    // Left of the line, one step further each time, so that a drag there
    // scrolls back.
    if (x < 0 && layout_.First() > 0) return PreviousCharacterPosition(text(), layout_.First());
    return layout_.PositionAt(x);
}

// In widget coordinates; empty for an offset outside the text, a character without a width of its
// own, or one scrolled out of the line. A character partly in view gets its full rectangle. With
// origin_ at x 4 and the character at 10.4 in the layout, left is 14.
QRect TEdit::CharacterRect(int offset) const {
    const qreal advance = layout_.Advance(offset);
    if (offset < 0 || offset >= model_.Size() || advance <= 0) return {};
    const int left = qRound(origin_.x() + layout_.X(offset));
    const QRect character(left, cursorRect_.top(), qRound(advance), cursorRect_.height());
    return character.intersects(LineRect()) ? character : QRect();
}

void TEdit::Finish(const Before& before, bool edited) {
    const bool textMoved = model_.Revision() != before.revision;
    const bool cursorMoved = model_.Cursor() != before.cursor;
    // A plain cursor move from 3 to 4 is no selection change: nothing is selected now, and anchor
    // and cursor were equal before. Going from anchor 2, cursor 5 to both at 5 is one, because a
    // selection disappeared.
    const bool selectionMoved = (model_.Anchor() != before.anchor || cursorMoved) &&
                                (model_.HasSelection() || before.anchor != before.cursor);
    // Comes before the notices and signals, so that whoever asks for a position in response gets
    // the new geometry.
    Relayout();
    RestartBlink();
    NotifyAccessibility(before, edited, selectionMoved);
    // The flags are settled before the first signal. A slot that changes the field again runs a
    // Finish of its own, and the emits still to come here carry the model's newest values.
    if (textMoved) {
        if (edited) emit textEdited(model_.Text());
        emit textChanged(model_.Text());
    }
    if (cursorMoved) emit cursorPositionChanged(before.cursor, model_.Cursor());
    if (selectionMoved) emit selectionChanged();
    updateMicroFocus();
}

void TEdit::NotifyAccessibility(const Before& before, bool edited, bool selectionMoved) {
    const LineEditModel::Change change = model_.TakeLastChange();
    if (model_.Revision() != before.revision) {
        // Text set by the program is announced as one replacement at 0. A user's edit goes out as
        // a removal and then an insertion at the same position: "5" typed over "12" at 3 removes
        // "12" at 3, then inserts "5" at 3.
        if (!edited) {
            QAccessibleTextUpdateEvent replaced(this, 0, change.removed, change.inserted);
            QAccessible::updateAccessibility(&replaced);
        }
        if (edited && !change.removed.isEmpty()) {
            QAccessibleTextRemoveEvent removed(this, change.position, change.removed);
            QAccessible::updateAccessibility(&removed);
        }
        if (edited && !change.inserted.isEmpty()) {
            QAccessibleTextInsertEvent inserted(this, change.position, change.inserted);
            QAccessible::updateAccessibility(&inserted);
        }
    }
    if (selectionMoved) {
        QAccessibleTextSelectionEvent selection(this, model_.SelectionStart(),
                                                model_.SelectionEnd());
        selection.setCursorPosition(model_.Cursor());
        QAccessible::updateAccessibility(&selection);
    }
    // With a selection its notice tells the caret too.
    if (model_.Cursor() != before.cursor && !model_.HasSelection()) {
        QAccessibleTextCursorEvent caret(this, model_.Cursor());
        QAccessible::updateAccessibility(&caret);
    }
}

// Painting, LineRect and the size hints all use this option, so the text stays aligned with the
// frame the style draws.
void TEdit::InitStyleOption(QStyleOptionFrame& option) const {
    option.initFrom(this);
    option.rect = contentsRect();
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (readOnly_) option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
}

QRect TEdit::LineRect() const {
    QStyleOptionFrame option;
    InitStyleOption(option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int height = fontMetrics().height();
    // Centred, with an odd spare pixel going above the text: contents 20 high at y 2 and a font
    // height of 15 give 2 + (20 - 15 + 1) / 2 = 5.
    const int top = contents.y() + (contents.height() - height + 1) / 2;
    return {contents.x() + kHorizontalMargin, top, contents.width() - 2 * kHorizontalMargin,
            height};
}

void TEdit::Relayout() {
    const QRect line = LineRect();
    // While a drop position is set, it stands in for the cursor, so the layout scrolls to where
    // the text would land; paintEvent makes the same choice.
    const int cursor = dropCursor_ >= 0 ? dropCursor_ : model_.Cursor();
    layout_.Update(model_.Text(), cursor, preedit_, font(), line.width());
    origin_ = QPointF(line.x(), line.y());
    const int caretX = qRound(origin_.x() + layout_.X(cursor));
    const int caretWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    // Wider than the caret, since blinking repaints only this area: at x 50 and 1 pixel wide, it
    // covers 45 to 54.
    cursorRect_ = QRect(caretX - 5, line.y(), caretWidth + 9, qRound(layout_.Height()) + 1);
    update();
}

// Only ever switches the caret off; RestartBlink switches it on. The caret is also hidden while an
// input method is composing text.
void TEdit::UpdateCaretVisibility() {
    QStyleOptionFrame option;
    InitStyleOption(option);
    const bool blinkWithSelection =
        style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &option, this) != 0;
    caretWanted_ = !readOnly_ && (hasFocus() || dropCursor_ >= 0) &&
                   (!hasSelectedText() || blinkWithSelection) && preedit_.isEmpty();
    if (!caretWanted_) {
        blink_.stop();
        caretOn_ = false;
    }
}

void TEdit::RestartBlink() {
    UpdateCaretVisibility();
    if (!caretWanted_) return;
    caretOn_ = true;
    // The flash time is a full on-and-off period, so 1000 ms toggles every 500. Below 2 the half
    // would be a 0 ms timer; the caret then stays on steadily.
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (flash >= 2)
        blink_.start(flash / 2, this);
    else
        blink_.stop();
    update(cursorRect_);
}

void TEdit::timerEvent(QTimerEvent* event) {
    if (event->timerId() == blink_.timerId()) {
        caretOn_ = !caretOn_;
        // Only the caret's own rectangle is drawn again.
        update(cursorRect_);
        return;
    }
    if (event->timerId() == tripleClick_.timerId()) {
        // A basic timer repeats until stopped; stopping it here makes it fire once.
        tripleClick_.stop();
        return;
    }
    QWidget::timerEvent(event);
}

void TEdit::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Relayout();
}

void TEdit::changeEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::FontChange:
        // These change the metrics that the layout and line rectangle depend on; the cases below
        // affect only how the field is drawn.
        case QEvent::StyleChange: Relayout(); break;
        case QEvent::EnabledChange:
        case QEvent::PaletteChange:
        case QEvent::ActivationChange: update(); break;
        default: break;
    }
    QWidget::changeEvent(event);
}

void TEdit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionFrame panel;
    InitStyleOption(panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    // Set after the panel is drawn, so the frame is painted whole while long text cannot run over
    // it.
    painter.setClipRect(contents);
    const QPalette colours = palette();
    painter.setPen(colours.text().color());
    // Width 0 stands for the caret's off phase.
    const int caretWidth =
        caretOn_ ? style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this) : 0;
    layout_.Draw(painter, origin_, model_.SelectionStart(), model_.SelectionEnd(),
                 colours.brush(QPalette::Highlight), colours.brush(QPalette::HighlightedText),
                 dropCursor_ >= 0 ? dropCursor_ : model_.Cursor(), caretWidth);
}

QSize TEdit::sizeHint() const {
    // The style may set the font while polishing, so this comes before the metrics are read.
    ensurePolished();
    const QFontMetrics metrics(font());
    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    // With a font height of 15 and 16-pixel icons: max(15, max(14, 14)) + 2 = 17. An "x" 6 wide
    // gives a width of 6 * 17 + 4 = 106, to which the style adds its frame.
    const int height = std::max(metrics.height(), std::max(14, iconSize - 2)) + 2 * kVerticalMargin;
    const int width = metrics.horizontalAdvance(u'x') * 17 + 2 * kHorizontalMargin;
    QStyleOptionFrame option;
    InitStyleOption(option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

QSize TEdit::minimumSizeHint() const {
    ensurePolished();
    const QFontMetrics metrics(font());
    // Leading counts only where it exceeds the two margins: height 15 with leading 3 gives 18,
    // with leading 0 it gives 17. The width has room for the font's widest character.
    const int height = metrics.height() + std::max(2 * kVerticalMargin, metrics.leading());
    const int width = metrics.maxWidth();
    QStyleOptionFrame option;
    InitStyleOption(option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

}  // namespace skorvik
