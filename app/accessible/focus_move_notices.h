#pragma once

namespace skorvik {

// Keeps the selection a focus move makes in an edit field out of what
// assistive technology is told. Qt's line edit selects its whole text when
// Tab enters it and clears the selection when the focus leaves, and reports
// both before the focus itself: a screen reader then says the value and
// "selected" before the field's name, and "unselected" on the way out.
// A TEdit's selection and caret notices are dropped while the field does
// not hold the focus or its focus has not been reported yet; the report of
// the focus tells the selection it comes with. Safe to call more than once.
void InstallFocusMoveNoticeFilter();

}  // namespace skorvik
