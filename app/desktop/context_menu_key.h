#pragma once

class QKeyEvent;
class QWidget;

namespace skorvik {

// Shift+F10, the context menu key of Windows, GNOME and KDE besides the
// Menu key. The toolkit answers only the Menu key (through the platform's
// key handling); a field or pane that gets this key opens its menu itself.
bool IsContextMenuShortcut(const QKeyEvent& event);

// Opens `widget`'s context menu from the keyboard, at the centre of its
// caret, as the toolkit does for the Menu key.
void OpenContextMenuAtCaret(QWidget& widget);

}  // namespace skorvik
