#pragma once

class QAccessibleInterface;

namespace skorvik {

class TEdit;

// An edit field as assistive technology reads it: editable single-line text
// that can be read, selected and changed, as Qt's own line edit answers,
// except for its text attributes. Qt's answer there is an empty run at every
// offset, and a screen reader that builds the spoken line from the runs
// drops the last character ("10" is read as "1"); here the plain text is
// one run over the whole value.
QAccessibleInterface* NewEditAccessible(TEdit* edit);

}  // namespace skorvik
