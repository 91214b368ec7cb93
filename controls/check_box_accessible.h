#pragma once

class QAccessibleEvent;

namespace skorvik {

class TvekCheckBox;

// Makes every TvekCheckBox known to assistive technology as a check box:
// role CheckBox, states checkable and checked, its caption as name, and a
// toggle action that clicks it. Safe to call more than once.
void InstallCheckBoxAccessibility();

// Tells assistive technology that the box's checked state has just changed.
void AnnounceCheckedChange(TvekCheckBox& box);
// Tells assistive technology that the box's caption, its name, has changed.
void AnnounceNameChange(TvekCheckBox& box);

// Where announcements go; QAccessible::updateAccessibility unless replaced.
// Qt drops announcements while no assistive technology listens (always so on
// the offscreen platform), so tests put their own listener here. Returns the
// one it replaces.
using AnnouncementSink = void (*)(QAccessibleEvent* event);
AnnouncementSink SetAnnouncementSink(AnnouncementSink sink);

}  // namespace skorvik
