#include "app/accessible/form1_accessible.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "app/accessible/edit_accessible.h"
#include "app/accessible/focus_move_notices.h"
#include "app/accessible/result_notice.h"
#include "app/widgets/TBevel.h"
#include "app/widgets/TEdit.h"
#include "app/widgets/TMemo.h"

namespace skorvik {
namespace {

// The pane's text as one read-only text object. Offsets are positions in
// the pane's document, where each line break counts as one character, the
// same as in toPlainText().
class MemoAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit MemoAccessible(TMemo* memo) : QAccessibleWidget(memo, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Memo()->isReadOnly();
        state.editable = !state.readOnly;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value) return Memo()->toPlainText();
        return QAccessibleWidget::text(type);
    }

    QString text(int startOffset, int endOffset) const override {
        return Memo()->toPlainText().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return Memo()->document()->characterCount() - 1; }

    int cursorPosition() const override { return Memo()->textCursor().position(); }

    void setCursorPosition(int position) override { Select(position, position); }

    int selectionCount() const override { return Memo()->textCursor().hasSelection() ? 1 : 0; }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        const QTextCursor cursor = Memo()->textCursor();
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && cursor.hasSelection()) {
            *startOffset = cursor.selectionStart();
            *endOffset = cursor.selectionEnd();
        }
    }

    // The pane holds one selection, as the user's mouse and keys make it.
    void addSelection(int startOffset, int endOffset) override { Select(startOffset, endOffset); }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) Select(startOffset, endOffset);
    }

    void removeSelection(int selectionIndex) override {
        if (selectionIndex != 0) return;
        QTextCursor cursor = Memo()->textCursor();
        cursor.clearSelection();
        Memo()->setTextCursor(cursor);
    }

    QRect characterRect(int offset) const override {
        QTextCursor cursor(Memo()->document());
        cursor.setPosition(Clamped(offset));
        QRect rect = Memo()->cursorRect(cursor);
        const QString character = text(offset, offset + 1);
        rect.setWidth(QFontMetrics(Memo()->font()).horizontalAdvance(character));
        return {Memo()->viewport()->mapToGlobal(rect.topLeft()), rect.size()};
    }

    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = Memo()->viewport()->mapFromGlobal(point);
        if (!Memo()->viewport()->rect().contains(local)) return -1;
        return Memo()->cursorForPosition(local).position();
    }

    // The reports fit their panes; should one not, the line that holds the
    // start is brought to the top. The pane scrolls by lines.
    void scrollToSubstring(int startIndex, int) override {
        const int position = Clamped(startIndex);
        const QTextBlock block = Memo()->document()->findBlock(position);
        int line = block.firstLineNumber();
        if (const QTextLayout* layout = block.layout()) {
            const QTextLine inBlock = layout->lineForTextPosition(position - block.position());
            if (inBlock.isValid()) line += inBlock.lineNumber();
        }
        Memo()->verticalScrollBar()->setValue(line);
    }

    // Plain text: one run without attributes of its own.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // Sentences are Qt's, except that blank lines belong to the sentence
    // before them. A screen reader's say-all speaks one sentence after the
    // other and goes on when the speech server reports the last one ended;
    // for a sentence of nothing but a line break that report can come before
    // Orca listens for it, and say-all stopped at a report's blank line.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        if (type != QAccessible::SentenceBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
        std::tie(*startOffset, *endOffset) = SentenceAt(offset);
        return text(*startOffset, *endOffset);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override {
        if (type != QAccessible::SentenceBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
        const int start = SentenceAt(offset).first;
        *startOffset = *endOffset = 0;
        if (start == 0) return {};
        std::tie(*startOffset, *endOffset) = SentenceAt(start - 1);
        return text(*startOffset, *endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override {
        if (type != QAccessible::SentenceBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
        const int end = SentenceAt(offset).second;
        *startOffset = *endOffset = characterCount();
        if (end >= characterCount()) return {};
        std::tie(*startOffset, *endOffset) = SentenceAt(end);
        return text(*startOffset, *endOffset);
    }

private:
    TMemo* Memo() const { return static_cast<TMemo*>(widget()); }

    // Qt's sentence around `offset`, as [start, end).
    std::pair<int, int> QtSentenceAt(int offset) const {
        int start = 0;
        int end = 0;
        QAccessibleTextInterface::textAtOffset(offset, QAccessible::SentenceBoundary, &start, &end);
        return {start, end};
    }

    bool IsBlank(int start, int end) const { return text(start, end).trimmed().isEmpty(); }

    // The sentence around `offset` with the blank lines that follow it;
    // blank lines at the start of the text stand alone.
    std::pair<int, int> SentenceAt(int offset) const {
        const std::pair<int, int> around = QtSentenceAt(Clamped(offset));
        std::pair<int, int> first = around;
        while (first.first > 0 && IsBlank(first.first, first.second))
            first = QtSentenceAt(first.first - 1);
        int end = around.second;
        while (end < characterCount()) {
            const std::pair<int, int> next = QtSentenceAt(end);
            if (next.second <= end || !IsBlank(next.first, next.second)) break;
            end = next.second;
        }
        return {first.first, end};
    }

    int Clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }

    void Select(int anchor, int position) {
        QTextCursor cursor = Memo()->textCursor();
        cursor.setPosition(Clamped(anchor));
        cursor.setPosition(Clamped(position), QTextCursor::KeepAnchor);
        Memo()->setTextCursor(cursor);
    }
};

// Qt asks by the meta-object's class name, which includes the namespace.
bool IsClass(const QMetaObject& type, const QString& className) {
    return className == QLatin1String(type.className());
}

template <class Widget>
bool IsClass(const QString& className) {
    return IsClass(Widget::staticMetaObject, className);
}

// The window's class, TForm1, known here only by its meta-object.
const QMetaObject* windowClass = nullptr;

QAccessibleInterface* Form1Factory(const QString& className, QObject* object) {
    if (!object) return nullptr;
    if (IsClass<ResultNotice>(className))
        return NewResultNoticeAccessible(static_cast<ResultNotice*>(object));
    if (!object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (windowClass != nullptr && IsClass(*windowClass, className))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (IsClass<TBevel>(className)) return new QAccessibleWidget(widget, QAccessible::Separator);
    if (IsClass<TMemo>(className)) return new MemoAccessible(static_cast<TMemo*>(widget));
    if (IsClass<TEdit>(className)) return NewEditAccessible(static_cast<TEdit*>(widget));
    return nullptr;
}

}  // namespace

void InstallForm1Accessibility(const QMetaObject& window) {
    windowClass = &window;
    static const bool installed = [] {
        QAccessible::installFactory(Form1Factory);
        InstallFocusMoveNoticeFilter();
        return true;
    }();
    (void)installed;
}

}  // namespace skorvik
