// Pixels of painted check boxes, read from grabbed images at device pixel
// ratio 1.

#include <algorithm>

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "controls/glyph_sheet.h"
#include "controls/glyph_state.h"
#include "controls/paint_buffer.h"
#include "controls/vekCheckBox.h"

#include "sheet_swap.h"

namespace skorvik {
namespace {

// Renders boxes with QWidget::grab and compares the pixels with pictures worked out in the tests:
// sheet cells with the key colour replaced, bounds of the caption's ink, and a focused picture
// against an unfocused one. CheckBoxPaint prepares one fitted box on a parent of known colour and
// keeps its text measures; CheckBoxFocusPaint adds an active window and a second widget to take
// the focus. The paint buffer outlives single paints, so its test measures growth from the size it
// finds.
const QColor parentColour(40, 120, 200);
const QString kCaption = QStringLiteral("Личное мнение");
constexpr QRgb kMagenta = 0xffff00ff;

// grab paints a widget even if it was never shown, so the tests that need no focus need no visible
// window either. The conversion gives each picture the same format with alpha 0xff, without which
// comparing raw QRgb values would mean little.
QImage Grab(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The sheet's cell with its magenta turned into `background`, pixel by pixel.
QImage ExpectedCell(int style, GlyphState state, QColor background) {
    const QImage& sheet = GlyphSheet();
    // Works out the cell's place without SheetCell, so an error there shows up here: style 8
    // checked starts at 18 * (7 * 4 + 1) = 522. copy returns separate pixels, so setPixel leaves
    // the shared sheet alone.
    QImage cell = sheet.copy(18 * ((style - 1) * 4 + static_cast<int>(state)), 0, 18, 18);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x)
            if (cell.pixel(x, y) == kMagenta) cell.setPixel(x, y, background.rgb());
    return cell;
}

// Compares `expected` with the part of `image` at `at`; rows or columns of
// `expected` that fall outside `image` are skipped.
::testing::AssertionResult RegionIs(const QImage& image, QPoint at, const QImage& expected) {
    // Without this count a region lying wholly outside the image would pass with nothing compared.
    int compared = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QPoint p = at + QPoint(x, y);
            if (!image.rect().contains(p)) continue;
            ++compared;
            if (image.pixel(p) != expected.pixel(x, y))
                return ::testing::AssertionFailure()
                       << "pixel (" << p.x() << ", " << p.y() << ") is " << std::hex
                       << image.pixel(p) << ", expected " << expected.pixel(x, y);
        }
    }
    if (compared == 0) return ::testing::AssertionFailure() << "nothing to compare";
    return ::testing::AssertionSuccess();
}

// Bounding box of the pixels in `area` that differ from `background`.
QRect InkBounds(const QImage& image, const QRect& area, QColor background) {
    // Uniting an empty QRect with another gives the other, so the bounds start at the first ink
    // pixel and stay empty if there is none.
    QRect bounds;
    // QRect::bottom() and right() are the last row and column inside the rectangle, hence <=.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.rect().contains(x, y) && image.pixel(x, y) != background.rgb())
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

class CheckBoxPaint : public ::testing::Test {
protected:
    CheckBoxPaint() {
        QPalette palette = parent.palette();
        // The box has no colour of its own yet and shows this one. Ink is told from background by
        // it, so it must differ from the black, grey and white of the caption.
        palette.setColor(QPalette::Window, parentColour);
        palette.setColor(QPalette::WindowText, Qt::black);
        parent.setPalette(palette);
        parent.resize(400, 100);
        box = new TvekCheckBox(&parent);
        box->move(10, 10);
        box->SetCaption(kCaption);
        box->FitToContent();
        const QFontMetrics metrics(box->font());
        captionWidth = metrics.horizontalAdvance(kCaption);
        textHeight = metrics.height();
        // Rounded down: a text 15 high starts at row (18 - 15) / 2 = 1.
        textTop = (18 - textHeight) / 2;
    }
    QWidget parent;
    // Owned by `parent`, which deletes it together with the fixture.
    TvekCheckBox* box;
    int captionWidth = 0;
    int textHeight = 0;
    int textTop = 0;  // where vertically centred text starts in a fitted box
};

struct CellCase {
    int style;
    bool checked;
    bool enabled;
    GlyphState state;
};

TEST_F(CheckBoxPaint, DrawsTheSheetCellOfStyleStateAndEnabledOnTheParentsColour) {
    using enum GlyphState;
    const CellCase cases[] = {
        {1, false, true, Unchecked},
        {1, true, true, Checked},
        {1, false, false, UncheckedDisabled},
        {5, true, false, CheckedDisabled},
        {14, true, true, Checked},
        {14, false, false, UncheckedDisabled},
        {8, true, true, Checked},
    };
    for (const CellCase& c : cases) {
        for (TvekCBAlignment alignment : {taRightJustify, taLeftJustify}) {
            SCOPED_TRACE(testing::Message()
                         << "style " << c.style << " state " << static_cast<int>(c.state)
                         << " alignment " << alignment);
            // One box runs through all rows. It is in no group, so SetChecked takes either value
            // and the order of the rows does not matter.
            box->SetStyle(c.style);
            box->SetChecked(c.checked);
            box->setEnabled(c.enabled);
            box->SetAlignment(alignment);
            const QImage image = Grab(*box);
            // The alignment names the caption's side: with taRightJustify the glyph stands at the
            // left edge, with taLeftJustify it fills the last 18 columns.
            const QPoint glyphAt(alignment == taRightJustify ? 0 : box->width() - 18, 0);
            EXPECT_TRUE(RegionIs(image, glyphAt, ExpectedCell(c.style, c.state, parentColour)));
            EXPECT_EQ(image.pixel(glyphAt + QPoint(0, 17)), parentColour.rgb())
                << "magenta is keyed out";
        }
    }
}

TEST_F(CheckBoxPaint, SetColorReplacesTheParentsColourEverywhere) {
    const QColor own(250, 240, 10);
    box->SetColor(own);
    EXPECT_EQ(box->Color(), own);
    box->SetChecked(true);
    const QImage image = Grab(*box);
    EXPECT_TRUE(RegionIs(image, {0, 0}, ExpectedCell(1, GlyphState::Checked, own)));
    // Scans the whole box, because the area behind the caption has to change colour as well as the
    // one around the glyph.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_NE(image.pixel(x, y), parentColour.rgb()) << x << ", " << y;
}

TEST_F(CheckBoxPaint, UserGlyphIsKeyedOnItsBottomLeftColourAndCentresTheSheetCell) {
    QImage glyph(24, 24, QImage::Format_RGB32);
    glyph.fill(Qt::white);
    glyph.setPixel(5, 5, qRgb(255, 0, 0));
    glyph.setPixel(6, 5, qRgb(0, 0, 0));
    glyph.setPixel(0, 0, qRgb(0, 0, 0));  // only the bottom-left pixel names the key
    // AutoSize is on, so this also refits the box to the glyph's height of 24.
    box->SetGlyphChecked(glyph);
    ASSERT_EQ(box->height(), 24);

    box->SetChecked(true);
    QImage expected = glyph;
    // Filling with the parent's colour stands for keying out the white; the three pixels that are
    // not white are then put back.
    expected.fill(parentColour);
    expected.setPixel(5, 5, qRgb(255, 0, 0));
    expected.setPixel(6, 5, qRgb(0, 0, 0));
    expected.setPixel(0, 0, qRgb(0, 0, 0));
    EXPECT_TRUE(RegionIs(Grab(*box), {0, 0}, expected)) << "white pixels take the control's colour";

    box->setEnabled(false);
    EXPECT_TRUE(RegionIs(Grab(*box), {0, 0}, expected)) << "a user glyph looks the same disabled";
    box->setEnabled(true);

    // There is no unchecked glyph, so the sheet's cell is drawn, but the glyph box keeps the 24x24
    // of the checked one: the cell starts at (24 - 18) / 2 = 3.
    box->SetChecked(false);
    QImage around(24, 24, QImage::Format_RGB32);
    around.fill(parentColour);
    const QImage image = Grab(*box);
    EXPECT_TRUE(RegionIs(image, {3, 3}, ExpectedCell(1, GlyphState::Unchecked, parentColour)))
        << "18x18 cell centred in 24x24";
    // The strips above and below the cell, rows 0 to 2 and 21 to 23, show background only. Since
    // `around` has a single colour, the same piece serves for both.
    EXPECT_TRUE(RegionIs(image, {0, 0}, around.copy(0, 0, 24, 3)));
    EXPECT_TRUE(RegionIs(image, {0, 21}, around.copy(0, 0, 24, 3)));
}

TEST_F(CheckBoxPaint, CaptionStandsInItsRectangleForEachAlignment) {
    // Fitted, 18 high. The text is drawn one pixel inside the caption
    // rectangle: right of the glyph from (21, textTop), or at the left edge
    // from (1, textTop - 1).
    const int width = box->width();
    ASSERT_EQ(width, captionWidth + 22);
    const QRect rightText(21, textTop, captionWidth, textHeight);
    const QRect leftText(1, textTop - 1, captionWidth, textHeight);

    const QImage right = Grab(*box);
    // The search starts at column 18, past the glyph, so only the caption counts as ink.
    const QRect rightInk = InkBounds(right, QRect(18, 0, width - 18, 18), parentColour);
    ASSERT_FALSE(rightInk.isEmpty());
    EXPECT_TRUE(rightText.contains(rightInk)) << rightInk.x() << "," << rightInk.y() << " "
                                              << rightInk.width() << "x" << rightInk.height();

    box->SetAlignment(taLeftJustify);
    const QImage left = Grab(*box);
    const QRect leftInk = InkBounds(left, QRect(0, 0, width - 18, 18), parentColour);
    ASSERT_FALSE(leftInk.isEmpty());
    EXPECT_TRUE(leftText.contains(leftInk));
    // The text starts at 21 and at 1, and 21 - 1 = 20. Comparing two inks cancels the gap before
    // the first letter, which depends on the font.
    EXPECT_EQ(rightInk.left() - leftInk.left(), 20);
    EXPECT_EQ(rightInk.top() - leftInk.top(), 1) << "left-justified text stands one pixel higher";
    EXPECT_EQ(rightInk.size(), leftInk.size());
}

TEST_F(CheckBoxPaint, ANarrowBoxCutsTheCaptionAndALowOneCutsTheGlyph) {
    // The same box wide enough for everything, then cut narrower: the caption
    // keeps its place and ends exactly one pixel inside its rectangle's
    // clamped right edge, Width right of the glyph and Width - W - 2 left of
    // it. Swept over widths so the cut falls inside letters as well as gaps.
    box->SetAutoSize(false);
    // A box 10 high shows rows 4 to 13 of the 18-row cell.
    const QImage middleRows = ExpectedCell(1, GlyphState::Unchecked, parentColour)
                                  .copy(0, 4, 18, 10);  // (10 - 18) / 2 = -4
    for (TvekCBAlignment alignment : {taRightJustify, taLeftJustify}) {
        SCOPED_TRACE(alignment);
        box->SetAlignment(alignment);
        // The reference has the same height as the narrow boxes, so the text stands in the same
        // rows and only the cut on the right can differ.
        box->resize(captionWidth + 22, 10);
        const QImage wide = Grab(*box);
        int cutsThroughInk = 0;
        // Even the last width, captionWidth + 9, is below the captionWidth + 22 the whole caption
        // needs, so each pass cuts something.
        for (int width = 40; width < captionWidth + 10; ++width) {
            SCOPED_TRACE(width);
            box->resize(width, 10);
            const QImage narrow = Grab(*box);
            const bool glyphLeft = alignment == taRightJustify;
            ASSERT_TRUE(RegionIs(narrow, {glyphLeft ? 0 : width - 18, 0}, middleRows))
                << "glyph cut top and bottom";
            const int textFrom = glyphLeft ? 18 : 0;
            // First column that must be empty. At width 40 it is 39 with the glyph on the left,
            // and 40 - 18 - 2 - 1 = 19 with the glyph on the right. From there to `cutEnd` only
            // background may show.
            const int textTo = glyphLeft ? width - 1 : width - 18 - 2 - 1;
            const int cutEnd = glyphLeft ? width : width - 18;
            for (int y = 0; y < 10; ++y)
                for (int x = textFrom; x < cutEnd; ++x)
                    ASSERT_EQ(narrow.pixel(x, y),
                              x < textTo ? wide.pixel(x, y) : parentColour.rgb())
                        << x << ", " << y;
            // Column `textTo` is the first one cut away. Ink there in the wide picture means that
            // the cut went through a letter and not through a gap, where a missing clip could go
            // unnoticed.
            cutsThroughInk += !InkBounds(wide, QRect(textTo, 0, 1, 10), parentColour).isEmpty();
        }
        EXPECT_GT(cutsThroughInk, 5) << "some cuts fall inside letters";
    }
}

TEST_F(CheckBoxPaint, DisabledCaptionIsGreyOverAWhiteCopyOnePixelDownRight) {
    box->setEnabled(false);
    const QImage image = Grab(*box);
    // The text's room, one pixel inside the caption rectangle; the white copy
    // is clipped to it as well.
    const QRect textArea(21, textTop, captionWidth, textHeight);
    const QRgb grey = qRgb(128, 128, 128);
    const QRgb white = qRgb(255, 255, 255);
    int greys = 0;
    int whites = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 18; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (p == parentColour.rgb()) continue;
            ASSERT_TRUE(textArea.contains(x, y)) << x << ", " << y;
            // Blended edge pixels would fail here, so the test needs text drawn without
            // antialiasing.
            ASSERT_TRUE(p == grey || p == white) << x << ", " << y;
            if (p == grey) {
                ++greys;
                // A grey pixel in the last row or column of the area has its white copy clipped
                // away, so the neighbour is checked only inside it.
                if (textArea.contains(x + 1, y + 1)) {
                    // The neighbour may itself be grey, because the grey text is drawn over the
                    // white copy and hides it where strokes overlap.
                    EXPECT_TRUE(image.pixel(x + 1, y + 1) == grey ||
                                image.pixel(x + 1, y + 1) == white)
                        << "the white copy lies under every grey pixel, at " << x + 1 << ", "
                        << y + 1;
                }
            } else {
                ++whites;
                EXPECT_EQ(image.pixel(x - 1, y - 1), grey)
                    << "white shows only down-right of grey, at " << x << ", " << y;
            }
        }
    }
    // With no caption drawn the loops would find nothing to object to; these two counts rule that
    // out.
    EXPECT_GT(greys, 20);
    EXPECT_GT(whites, 10);
}

TEST_F(CheckBoxPaint, OnlyItsOwnEnabledGreysItNotADisabledParent) {
    // A disabled caption colour of the parent's that the box must not take.
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0, 160, 0));
    parent.setPalette(palette);
    for (bool checked : {false, true}) {
        SCOPED_TRACE(checked);
        box->SetChecked(checked);
        const QImage enabledLook = Grab(*box);
        // Qt makes isEnabled() false for the children of a disabled widget, though their own
        // setting stays. Painting has to go by that setting: with isEnabled() the picture below
        // would turn grey.
        parent.setEnabled(false);
        ASSERT_FALSE(box->isEnabled()) << "the toolkit counts it disabled with its parent";
        EXPECT_EQ(Grab(*box), enabledLook) << "its own Enabled is still true";
        box->setEnabled(false);
        const QImage ownDisabled = Grab(*box);
        EXPECT_TRUE(RegionIs(
            ownDisabled, {0, 0},
            ExpectedCell(1, checked ? GlyphState::CheckedDisabled : GlyphState::UncheckedDisabled,
                         parentColour)));
        // Qt does not enable a child again with its parent if it was disabled by itself, so the
        // look must stay the same.
        parent.setEnabled(true);
        EXPECT_EQ(Grab(*box), ownDisabled) << "disabled by itself, whatever the parent";
        // Both passes share the box, and the next one starts by grabbing the enabled look.
        box->setEnabled(true);
    }
}

// Keyboard focus exists only in an active window, so this fixture shows the parent, which the base
// does not. `edit` is there to take the focus away from the box.
class CheckBoxFocusPaint : public CheckBoxPaint {
protected:
    void SetUp() override {
        edit = new QLineEdit(&parent);
        edit->move(10, 50);
        parent.show();
        parent.activateWindow();
        // A failed ASSERT in SetUp keeps the test body from running, so without an active window
        // the tests fail here and not with puzzling pixel differences.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));
    }
    // Fills both arguments, first with the box focused and then with the focus moved to `edit`. No
    // difference is computed: the return value is `focused` again, and both callers read the
    // arguments.
    QImage FocusedMinusUnfocused(QImage& focused, QImage& unfocused) {
        box->setFocus();
        EXPECT_TRUE(box->hasFocus());
        focused = Grab(*box);
        edit->setFocus();
        unfocused = Grab(*box);
        return focused;
    }
    QLineEdit* edit = nullptr;
};

TEST_F(CheckBoxFocusPaint, FocusInvertsEveryOtherPixelOfTheCaptionRectanglesOutline) {
    for (TvekCBAlignment alignment : {taRightJustify, taLeftJustify}) {
        SCOPED_TRACE(alignment);
        box->SetAlignment(alignment);
        const int top = std::max(0, textTop - 2);
        // On the right the caption rectangle lies one pixel around the text, from (20, textTop -
        // 1). On the left it reaches from textTop - 2 to textTop + textHeight + 2, cut to the 18
        // rows of the box: a text 16 high has textTop 1, so rows -1 to 18 become 0 to 17.
        const QRect outline =
            alignment == taRightJustify
                ? QRect(20, textTop - 1, box->width() - 20, textHeight + 2)
                : QRect(0, top, captionWidth + 2, std::min(18, textTop + textHeight + 2) - top);
        QImage focused, unfocused;
        FocusedMinusUnfocused(focused, unfocused);
        int inverted = 0;
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                // On the outline means inside the rectangle but not inside the one shrunk by a
                // pixel on each side.
                const bool onOutline =
                    outline.contains(x, y) && !outline.adjusted(1, 1, -1, -1).contains(x, y);
                // The XOR flips red, green and blue and keeps the alpha: the parent's (40, 120,
                // 200) becomes (215, 135, 55). x + y is counted from the box's corner, not from
                // the rectangle's.
                const QRgb want = onOutline && (x + y) % 2 == 0
                                      ? (unfocused.pixel(x, y) ^ 0x00ffffffu)
                                      : unfocused.pixel(x, y);
                ASSERT_EQ(focused.pixel(x, y), want) << x << ", " << y;
                inverted += focused.pixel(x, y) != unfocused.pixel(x, y);
            }
        }
        // Top and bottom edge together hold about as many dots as the outline is wide, so a
        // greater count means that the sides are dotted too.
        EXPECT_GT(inverted, outline.width());
    }
}

TEST_F(CheckBoxFocusPaint, EmptyCaptionShowsNoFocusRectangleButStillItsGlyph) {
    box->SetCaption(QString());
    box->FitToContent();
    box->SetChecked(true);
    QImage focused, unfocused;
    FocusedMinusUnfocused(focused, unfocused);
    EXPECT_EQ(focused, unfocused);
    // Two blank pictures would be equal as well, so the glyph is checked on its own.
    EXPECT_TRUE(RegionIs(focused, {0, 0}, ExpectedCell(1, GlyphState::Checked, parentColour)));
}

// The shared buffer's size in device pixels: asking it for 0x0 never grows it.
QSize PaintBufferSize() { return PaintBufferFor(QSize(0, 0), 1.0).size(); }

// The buffer is shared, and boxes painted by earlier tests may have grown it already. Sizes are
// therefore set relative to `before`, so that `large` is sure to exceed it in both directions.
TEST(CheckBoxPaintBuffer, GrowsToTheLargestBoxAndNeverShrinks) {
    QWidget parent;
    auto* large = new TvekCheckBox(&parent);
    auto* small = new TvekCheckBox(&parent);
    auto* wideLow = new TvekCheckBox(&parent);
    for (auto* box : {large, small, wideLow}) box->SetAutoSize(false);
    const QSize before = PaintBufferSize();
    large->resize(before.width() + 30, before.height() + 40);
    small->resize(20, 10);
    // Wider than the buffer but only 5 high: the width must grow to this one's while the height
    // stays at that of `large`, so the two grow independently.
    wideLow->resize(before.width() + 70, 5);

    large->grab();
    const QSize afterLarge = PaintBufferSize();
    EXPECT_EQ(afterLarge, QSize(before.width() + 30, before.height() + 40));
    small->grab();
    EXPECT_EQ(PaintBufferSize(), afterLarge);
    // The box is 10 high, so rows 4 to 13 of the cell are visible, as (10 - 18) / 2 = -4. The
    // buffer was last grown for `large`, and only the part belonging to `small` may reach the
    // screen.
    EXPECT_TRUE(RegionIs(Grab(*small), {0, 0},
                         ExpectedCell(1, GlyphState::Unchecked, small->Color()).copy(0, 4, 18, 10)))
        << "the small box still paints right from the larger buffer";
    wideLow->grab();
    EXPECT_EQ(PaintBufferSize(), QSize(before.width() + 70, afterLarge.height()));
}

TEST(CheckBoxPaintWithoutSheet, ShowsOnlyTheBackgroundWhereTheGlyphWouldBe) {
    test::SheetSwap noSheet{QImage()};
    QWidget parent;
    auto* box = new TvekCheckBox(&parent);
    box->SetColor(QColor(0, 200, 0));
    box->SetChecked(true);
    QImage plain(18, 17, QImage::Format_RGB32);
    plain.fill(QColor(0, 200, 0));
    // RegionIs skips pixels outside the grabbed picture, so the comparison does not depend on the
    // size of the box.
    EXPECT_TRUE(RegionIs(Grab(*box), {0, 0}, plain));
}

}  // namespace
}  // namespace skorvik
