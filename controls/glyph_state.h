#pragma once

#include <array>

namespace skorvik {

// The four pictures of a glyph style, in the order their cells stand in the
// glyph sheet.
enum class GlyphState { Unchecked, Checked, UncheckedDisabled, CheckedDisabled };

inline constexpr std::array<GlyphState, 4> AllGlyphStates{
    GlyphState::Unchecked, GlyphState::Checked, GlyphState::UncheckedDisabled,
    GlyphState::CheckedDisabled};

constexpr GlyphState GlyphStateOf(bool checked, bool enabled) {
    if (enabled) return checked ? GlyphState::Checked : GlyphState::Unchecked;
    return checked ? GlyphState::CheckedDisabled : GlyphState::UncheckedDisabled;
}

constexpr bool IsChecked(GlyphState state) {
    return state == GlyphState::Checked || state == GlyphState::CheckedDisabled;
}

constexpr bool IsDisabled(GlyphState state) {
    return state == GlyphState::UncheckedDisabled || state == GlyphState::CheckedDisabled;
}

}  // namespace skorvik
