/*
 * Measures how well two colours stand apart and picks text colours that read. TextAreaColours asks
 * ReadableOn for each text role, and ReadableOn falls back to black or white when ContrastRatio is
 * below kReadableContrast. Nothing here keeps state.
 */
#include "app/desktop/readable_colours.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace skorvik {
namespace {

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour) {
    // The colour may be held as HSV or another model; the red, green and blue weights need RGB.
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.red()) + 0.7152 * Linear(rgb.green()) + 0.0722 * Linear(rgb.blue());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& background, const QColor& preferred) {
    if (ContrastRatio(background, preferred) >= kReadableContrast) return preferred;
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return ContrastRatio(background, black) >= ContrastRatio(background, white) ? black : white;
}

QPalette TextAreaColours(const QPalette& theme, const QColor& background) {
    QPalette colours = theme;
    constexpr std::array kGroups = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
    for (const QPalette::ColorGroup group : kGroups) {
        colours.setColor(group, QPalette::Base, background);
        colours.setColor(group, QPalette::Text,
                         ReadableOn(background, theme.color(group, QPalette::Text)));
        const QColor selection = theme.color(group, QPalette::Highlight);
        // The value is unchanged, but setting it marks the role as chosen in this palette, so Qt
        // does not take it from a parent when it resolves the two.
        colours.setColor(group, QPalette::Highlight, selection);
        colours.setColor(group, QPalette::HighlightedText,
                         ReadableOn(selection, theme.color(group, QPalette::HighlightedText)));
    }
    return colours;
}

}  // namespace skorvik
