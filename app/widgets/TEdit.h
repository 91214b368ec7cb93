#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace skorvik {

// A single-line edit field: no length limit, and text with line breaks that
// is pasted or dropped into it keeps only what comes before the first line
// break or NUL, so one cell copied from a spreadsheet ("10" and a line end)
// reads as 10. Tabs, a byte-order mark and every other character stay as
// they are, for the reading rule to judge (test_support/paste_cases.json). Typing, undo and
// everything else are QLineEdit's own. Shift+F10 opens the context menu,
// as the Menu key does.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

    // Where the character at `offset` is drawn, in the field's coordinates;
    // an empty rectangle outside the text.
    QRect CharacterRect(int offset) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Pastes the first line of the clipboard's text at the caret, replacing
    // the selection, as Ctrl+V, the context menu's paste and (where the
    // desktop has one) a middle click with the primary selection do.
    void PasteFirstLine(QClipboard::Mode mode = QClipboard::Clipboard);
    // Makes what follows a separate step for Ctrl+Z.
    void StartUndoStep();
};

}  // namespace skorvik
