// Style clamping and size fitting, with the built-in sheet, user glyphs and
// no sheet at all.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QVBoxLayout>
#include <QWidget>

#include "controls/glyph_sheet.h"
#include "controls/vekCheckBox.h"

#include "sheet_swap.h"

namespace skorvik {
namespace {

// Checks which style number a box keeps and which size it takes from its caption and glyphs.
// Expected widths come from QFontMetrics of the box's own font plus fixed amounts, so they follow
// the font in use. The width is caption + glyph + 4, and the height is the larger of the glyph's
// height and the text height + 2. Some tests call FitToContent themselves, others rely on AutoSize
// to fit after a setter.
const QString kCaption = QStringLiteral("Личное мнение");

QImage Square(int side, QColor colour) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// ClampStyle has its own table (check_box_rules_test.cpp); the box must hand
// it the number of styles of the sheet it draws from.
TEST(CheckBoxStyle, ClampsToTheSheetsStyles) {
    // Guards the numbers below, which are written for 14 styles: 14 is the last one kept and 15
    // the first one clamped.
    ASSERT_EQ(StyleCount(GlyphSheet()), 14);
    TvekCheckBox box;
    EXPECT_EQ(box.Style(), 1);
    box.SetStyle(14);
    EXPECT_EQ(box.Style(), 14);
    box.SetStyle(15);
    EXPECT_EQ(box.Style(), 14);
}

TEST(CheckBoxStyle, WithoutSheetStyleIsOne) {
    test::SheetSwap noSheet{QImage()};
    TvekCheckBox box;
    box.SetStyle(9);
    EXPECT_EQ(box.Style(), 1);
}

TEST(CheckBoxFit, SheetGlyphsMakeItEighteenHighAndTwentyTwoWiderThanTheCaption) {
    TvekCheckBox box;
    box.SetCaption(kCaption);
    box.FitToContent();
    const QFontMetrics metrics(box.font());
    // The fitted height is 18 only while the text height plus 2 does not exceed the glyph, that is
    // up to 16.
    ASSERT_LE(metrics.height(), 16) << "the pinned font should be lower than the glyph";
    EXPECT_EQ(box.size(), QSize(metrics.horizontalAdvance(kCaption) + 22, 18));

    box.SetAlignment(taLeftJustify);
    // A size far from the fitted one, so that the next fit has something to change.
    box.resize(10, 10);
    box.FitToContent();
    EXPECT_EQ(box.size(), QSize(metrics.horizontalAdvance(kCaption) + 22, 18))
        << "alignment does not matter";

    box.SetCaption(QString());
    // The margin stays without text: 0 + 18 + 4 = 22.
    box.FitToContent();
    EXPECT_EQ(box.size(), QSize(22, 18));
}

TEST(CheckBoxFit, ALayoutGivesItTheFittedSizeAndHearsOfEveryRefit) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new TvekCheckBox;
    // The layout is already installed on `window`, so this also makes the window the box's parent
    // and owner. AlignLeft gives the box its hinted width instead of the whole column.
    layout->addWidget(box, 0, Qt::AlignLeft);
    box->SetCaption(kCaption);
    window.show();
    const QSize fitted(QFontMetrics(box->font()).horizontalAdvance(kCaption) + 22, 18);
    EXPECT_EQ(box->sizeHint(), fitted);
    EXPECT_EQ(box->size(), fitted);
    // Includes the layout's margins, which depend on the widget style; comparing the growth below
    // cancels them out.
    const int windowWidth = layout->sizeHint().width();

    box->SetCaption(kCaption + kCaption);
    const QSize wider(QFontMetrics(box->font()).horizontalAdvance(kCaption + kCaption) + 22, 18);
    EXPECT_EQ(box->sizeHint(), wider);
    EXPECT_EQ(layout->sizeHint().width(), windowWidth + wider.width() - fitted.width())
        << "the refit reaches the layout at once";
}

TEST(CheckBoxFit, UserGlyphsWidenTheGlyphBox) {
    TvekCheckBox box;
    box.SetCaption(kCaption);
    const int captionWidth = QFontMetrics(box.font()).horizontalAdvance(kCaption);

    box.SetGlyphChecked(Square(24, Qt::red));
    EXPECT_EQ(box.size(), QSize(captionWidth + 28, 24)) << "setting a glyph fits while AutoSize";

    // Only the size matters, so the pixels stay unset. The glyph box takes the larger width, 30,
    // and the larger height, 24, from the two glyphs: 30 + 4 = 34 more than the caption.
    box.SetGlyphUnChecked(QImage(30, 10, QImage::Format_RGB32));
    EXPECT_EQ(box.size(), QSize(captionWidth + 34, 24)) << "width and height of different glyphs";

    box.SetGlyphChecked(QImage());
    box.SetGlyphUnChecked(QImage());
    EXPECT_TRUE(box.GlyphChecked().isNull());
    EXPECT_EQ(box.size(), QSize(captionWidth + 22, 18)) << "empty glyphs return to the sheet";

    box.SetAutoSize(false);
    box.SetGlyphChecked(Square(24, Qt::red));
    EXPECT_EQ(box.size(), QSize(captionWidth + 22, 18)) << "no fit while AutoSize is off";
    box.SetAutoSize(true);
    EXPECT_EQ(box.size(), QSize(captionWidth + 28, 24)) << "turning AutoSize on fits at once";
}

TEST(CheckBoxFit, TheBoxKeepsItsOwnCopyOfAGlyph) {
    TvekCheckBox box;
    QImage glyph = Square(20, Qt::red);
    box.SetGlyphChecked(glyph);
    // Copies of a QImage share their pixels until one is written to. This fill gives `glyph`
    // pixels of its own, and the box's picture must stay red.
    glyph.fill(Qt::blue);
    EXPECT_EQ(box.GlyphChecked().pixelColor(0, 0), QColor(Qt::red));
}

TEST(CheckBoxFit, WithoutSheetOnlyTheCaptionCounts) {
    test::SheetSwap noSheet{QImage()};
    TvekCheckBox box;
    box.SetCaption(kCaption);
    box.FitToContent();
    const QFontMetrics metrics(box.font());
    // With no glyph its width counts as 0, and only the 4 across and 2 down are left around the
    // text.
    EXPECT_EQ(box.size(), QSize(metrics.horizontalAdvance(kCaption) + 4, metrics.height() + 2));
}

TEST(GlyphSheet, IsLoadedFromTheResourceAndAMissingOneIsEmpty) {
    const QImage& sheet = GlyphSheet();
    ASSERT_FALSE(sheet.isNull());
    EXPECT_EQ(sheet.size(), QSize(1008, 18));
    // The bottom-left pixel of the first cell, whose colour is the one keyed out when the cell is
    // painted.
    EXPECT_EQ(sheet.pixel(0, 17), qRgb(255, 0, 255));
    EXPECT_TRUE(LoadGlyphSheet(QStringLiteral(":/NO_SUCH_SHEET")).isNull());
}

}  // namespace
}  // namespace skorvik
