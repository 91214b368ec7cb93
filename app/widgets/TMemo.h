#pragma once

#include <QColor>
#include <QPlainTextEdit>

namespace skorvik {

// A result pane: multi-line text that the window fills and the user reads,
// selects and copies. A class of its own so that assistive technology is
// given the pane as read-only text alone, without the viewport and the
// scroll bars that Qt keeps inside every text edit (app/accessible/form1_accessible.h).
// Shift+F10 opens its context menu, as the Menu key does.
class TMemo : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(QColor Background READ Background WRITE SetBackground)

public:
    explicit TMemo(QWidget* parent = nullptr);

    // Paints the pane in `colour`, with its text and selected text in the
    // desktop's colours where they read on it and in black or white where
    // they do not (a dark desktop's light text on a pale pane), now and
    // after the desktop's colours change.
    void SetBackground(const QColor& colour);
    QColor Background() const { return background_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ApplyColours();

    QColor background_;
};

}  // namespace skorvik
