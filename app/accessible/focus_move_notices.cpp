#include "app/accessible/focus_move_notices.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>

#include "app/widgets/TEdit.h"

namespace skorvik {
namespace {

// The handler that was installed before this filter; usually none.
QAccessible::UpdateHandler previousHandler = nullptr;
// The object whose focus assistive technology was told of last.
QPointer<QObject> reportedFocus;

bool IsNoticeOfFocusMove(const QAccessibleEvent& event) {
    const QAccessible::Event type = event.type();
    if (type != QAccessible::TextSelectionChanged && type != QAccessible::TextCaretMoved)
        return false;
    auto* edit = qobject_cast<TEdit*>(event.object());
    return edit != nullptr && (edit != QApplication::focusWidget() || edit != reportedFocus);
}

void FilterUpdate(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus) reportedFocus = event->object();
    if (IsNoticeOfFocusMove(*event)) return;
    // Qt hands an event on to the platform only while no handler is
    // installed: step aside for this one.
    const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(previousHandler);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(self);
}

}  // namespace

void InstallFocusMoveNoticeFilter() {
    static const bool installed = [] {
        previousHandler = QAccessible::installUpdateHandler(FilterUpdate);
        return true;
    }();
    (void)installed;
}

}  // namespace skorvik
