// Renders every style of the check box in its four states and both
// alignments, with a caption, using the real control, to a PNG.
// Usage: render_checkbox_gallery <output.png>  (offscreen is fine)

#include "controls/vekCheckBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.png>\n", argv[0]);
        return 2;
    }
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);

    QWidget page;
    auto* grid = new QGridLayout(&page);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(6);
    const char* states[] = {"unchecked", "checked", "unchecked, disabled", "checked, disabled"};
    const char* sides[] = {"taRightJustify: glyph left", "taLeftJustify: glyph right"};
    for (int side = 0; side < 2; ++side) {
        auto* heading = new QLabel(QString::fromLatin1(sides[side]), &page);
        heading->setAlignment(Qt::AlignCenter);
        grid->addWidget(heading, 0, 1 + side * 4, 1, 4);
        for (int state = 0; state < 4; ++state)
            grid->addWidget(new QLabel(QString::fromLatin1(states[state]), &page), 1,
                            1 + side * 4 + state);
    }
    for (int style = 1; style <= 14; ++style) {
        grid->addWidget(new QLabel(QStringLiteral("Style %1").arg(style), &page), 1 + style, 0);
        for (int side = 0; side < 2; ++side) {
            for (int state = 0; state < 4; ++state) {
                auto* box = new TvekCheckBox(&page);
                box->SetCaption(QStringLiteral("Личное мнение"));
                box->SetStyle(style);
                box->SetAlignment(side == 0 ? taRightJustify : taLeftJustify);
                box->SetChecked(state % 2 == 1);
                box->setEnabled(state < 2);
                box->FitToContent();
                box->setFixedSize(box->size());
                grid->addWidget(box, 1 + style, 1 + side * 4 + state);
            }
        }
    }
    page.adjustSize();
    if (!page.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "render_checkbox_gallery: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
