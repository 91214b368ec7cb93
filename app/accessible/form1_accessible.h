#pragma once

#include <QMetaObject>

namespace skorvik {

// What assistive technology is told about the window beyond Qt's own
// answers, so that a screen reader announces what a sighted user sees and
// nothing else:
// - the window, of the class given (TForm1): a frame (role Window) named with
//   the window's caption;
// - TBevel: a separator, not an empty filler;
// - TMemo: read-only multi-line text whose content can be read, with no
//   children (Qt would list the viewport and the two hidden scroll bars);
// - TEdit: its value read whole (edit_accessible.h), and no selection news
//   from a focus move (focus_move_notices.h);
// - ResultNotice: a notification (result_notice.h).
// Safe to call more than once with the same class; TForm1 calls it before it
// builds anything.
void InstallForm1Accessibility(const QMetaObject& window);

}  // namespace skorvik
