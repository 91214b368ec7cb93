// Run with a font configuration that serves a wider face under the window
// font's family name (FONTCONFIG_FILE from CTest): the opinion switch fits
// its caption in the font it really gets, instead of keeping the stored
// 100 x 18 that cuts the caption.
#include <algorithm>

#include <QFontInfo>

#include "controls/vekCheckBox.h"

#include "app/testing/form1_fixture.h"
#include "app/widgets/TRadioGroup.h"

namespace skorvik {
namespace {

using WideWindowFontTest = Form1Test;

TEST_F(WideWindowFontTest, TheSwitchFitsItsWholeCaption) {
    ASSERT_EQ(QFontInfo(form->font()).family(), "MS Sans Serif")
        << "the test's font configuration serves a face under the window font's name";
    skorvik::TvekCheckBox& box = *Find<TvekCheckBox>(*form, "vekCheckBox1");
    const QFontMetrics metrics(box.font());
    const int caption = metrics.horizontalAdvance(box.Caption());
    ASSERT_GT(caption, 78) << "wider than the stored 100 pixels leave room for";

    EXPECT_EQ(box.size(), QSize(caption + 22, std::max(18, metrics.height() + 2)));
    EXPECT_EQ(box.pos(), QPoint(16, 371));
    EXPECT_FALSE(box.geometry().intersects(Find<TRadioGroup>(*form, "RadioGroup1")->geometry()));

    // The caption's last letter is painted, not cut at the stored width:
    // ink reaches past where a 100-pixel box would have cut it.
    const QImage image = box.grab().toImage();
    const QRgb background = image.pixel(image.width() - 1, 0);
    int rightmostInk = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) rightmostInk = std::max(rightmostInk, x);
    EXPECT_GT(rightmostInk, 100 - 2);
}

}  // namespace
}  // namespace skorvik
