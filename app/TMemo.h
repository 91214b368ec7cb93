#pragma once

#include <QPlainTextEdit>

namespace skorvik {

// A result pane: multi-line text that the window fills and the user reads,
// selects and copies. A class of its own so that assistive technology is
// given the pane as read-only text alone, without the viewport and the
// scroll bars that Qt keeps inside every text edit (form1_accessible.h).
class TMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TMemo(QWidget* parent = nullptr);
};

}  // namespace skorvik
