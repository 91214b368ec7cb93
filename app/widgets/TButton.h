#pragma once

#include <QPushButton>

namespace skorvik {

// A push button that also answers Enter/Return while it has the focus, as
// Space does; Enter with Shift, Ctrl or Alt does nothing. The window is no
// dialog and so has no default button: Enter in another control does not
// press it.
class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace skorvik
