#pragma once

class TvekCheckBox;

namespace vek {

// Makes every TvekCheckBox known to assistive technology as a check box:
// role CheckBox, states checkable and checked, its caption as name, and a
// toggle action that clicks it. Safe to call more than once.
void InstallCheckBoxAccessibility();

// Tells assistive technology that the box's checked state has just changed.
void AnnounceCheckedChange(TvekCheckBox& box);

} // namespace vek
