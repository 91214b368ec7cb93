/*
 * Keeps a pane's chosen background in step with the desktop's colours: SetBackground stores the
 * colour, and ApplyColours builds the palette from it then and again whenever the application's
 * palette changes.
 */
#include "app/widgets/TMemo.h"

#include <QApplication>
#include <QKeyEvent>

#include "app/desktop/context_menu_key.h"
#include "app/desktop/readable_colours.h"

namespace skorvik {

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {}

void TMemo::SetBackground(const QColor& colour) {
    background_ = colour;
    ApplyColours();
}

void TMemo::ApplyColours() {
    // Until SetBackground has been given a valid colour, the pane keeps the palette it has.
    if (!background_.isValid()) return;
    // From the desktop's palette, not the pane's own, which already holds
    // the colours chosen last time.
    setPalette(TextAreaColours(QApplication::palette(this), background_));
}

bool TMemo::event(QEvent* event) {
    const bool handled = QPlainTextEdit::event(event);
    // setPalette raises PaletteChange, a different event type, so recolouring here does not set
    // itself off again.
    if (event->type() == QEvent::ApplicationPaletteChange) ApplyColours();
    return handled;
}

void TMemo::keyPressEvent(QKeyEvent* event) {
    if (IsContextMenuShortcut(*event)) {
        OpenContextMenuAtCaret(*this);
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

}  // namespace skorvik
