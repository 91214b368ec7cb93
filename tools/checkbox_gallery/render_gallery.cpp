// Renders every style of the check box in its four states and both
// alignments, with a caption, using the real control, to a PNG.
// Usage: render_checkbox_gallery <output.png>  (offscreen is fine)

#include <cstdio>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QWidget>

#include "controls/glyph_state.h"
#include "controls/vekCheckBox.h"

namespace {

using skorvik::GlyphState;

const char* Label(GlyphState state) {
    switch (state) {
        case GlyphState::Unchecked: return "unchecked";
        case GlyphState::Checked: return "checked";
        case GlyphState::UncheckedDisabled: return "unchecked, disabled";
        case GlyphState::CheckedDisabled: return "checked, disabled";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    // Must exist before any widget, and takes Qt's own options, such as -platform, out of argc, so
    // the argument count is tested only afterwards.
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.png>\n", argv[0]);
        return 2;
    }
    // A size in pixels keeps the text independent of the screen's resolution setting; the font is
    // set before the widgets that inherit it are created.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);

    QWidget page;
    auto* grid = new QGridLayout(&page);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(6);
    // Column 0 holds the style names and each side then takes one column per state. The state's
    // numeric value is its offset, so the values must run from 0 without gaps: with 4 states,
    // value 2 on the second side lands in column 1 + 4 + 2 = 7.
    const int states = static_cast<int>(skorvik::AllGlyphStates.size());
    const char* sides[] = {"taRightJustify: glyph left", "taLeftJustify: glyph right"};
    for (int side = 0; side < 2; ++side) {
        auto* heading = new QLabel(QString::fromLatin1(sides[side]), &page);
        heading->setAlignment(Qt::AlignCenter);
        grid->addWidget(heading, 0, 1 + side * states, 1, states);
        for (GlyphState state : skorvik::AllGlyphStates)
            grid->addWidget(new QLabel(QString::fromLatin1(Label(state)), &page), 1,
                            1 + side * states + static_cast<int>(state));
    }
    // Rows 0 and 1 hold the headings, so style 1 starts in row 2.
    for (int style = 1; style <= 14; ++style) {
        grid->addWidget(new QLabel(QStringLiteral("Style %1").arg(style), &page), 1 + style, 0);
        for (int side = 0; side < 2; ++side) {
            for (GlyphState state : skorvik::AllGlyphStates) {
                auto* box = new skorvik::TvekCheckBox(&page);
                box->SetCaption(QStringLiteral("Личное мнение"));
                box->SetStyle(style);
                box->SetAlignment(side == 0 ? skorvik::taRightJustify : skorvik::taLeftJustify);
                box->SetChecked(skorvik::IsChecked(state));
                box->setEnabled(!skorvik::IsDisabled(state));
                // Fitted once caption, style and alignment are set, then fixed so that the grid
                // cannot stretch the box.
                box->FitToContent();
                box->setFixedSize(box->size());
                grid->addWidget(box, 1 + style, 1 + side * states + static_cast<int>(state));
            }
        }
    }
    // The page is never shown, so it has to be sized explicitly before grab() renders it.
    page.adjustSize();
    if (!page.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "render_checkbox_gallery: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
