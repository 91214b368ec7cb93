// A check box on a screen of device pixel ratio 2 (QT_SCALE_FACTOR=2 is set
// on this test): same logical geometry, glyph pixels doubled without blur,
// text drawn at the full resolution.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWidget>

#include "controls/glyph_sheet.h"
#include "controls/glyph_state.h"
#include "controls/vekCheckBox.h"

namespace skorvik {
namespace {

TEST(CheckBoxHighDensity, ScalesGlyphsByPixelAndKeepsTextCrisp) {
    QWidget parent;
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, QColor(40, 120, 200));
    parent.setPalette(palette);
    auto* box = new TvekCheckBox(&parent);
    box->SetCaption(QStringLiteral("Личное мнение"));
    box->SetStyle(12);
    box->SetChecked(true);
    box->FitToContent();
    parent.show();
    ASSERT_EQ(box->devicePixelRatio(), 2) << "run with QT_SCALE_FACTOR=2";

    const int captionWidth =
        QFontMetrics(box->font()).horizontalAdvance(QStringLiteral("Личное мнение"));
    EXPECT_EQ(box->size(), QSize(captionWidth + 22, 18)) << "logical size as at ratio 1";

    const QImage image = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), box->size() * 2);

    QImage cell =
        GlyphSheet().copy(18 * ((12 - 1) * 4 + static_cast<int>(GlyphState::Checked)), 0, 18, 18);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x)
            if (cell.pixel(x, y) == qRgb(255, 0, 255))
                cell.setPixel(x, y, QColor(40, 120, 200).rgb());
    const QImage doubled = cell.scaled(36, 36, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_EQ(image.copy(0, 0, 36, 36), doubled);

    // Text rasterised at ratio 1 and enlarged would come in uniform 2x2 blocks.
    int mixedBlocks = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 40; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            mixedBlocks += image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p ||
                           image.pixel(x + 1, y + 1) != p;
        }
    EXPECT_GT(mixedBlocks, 10);
}

}  // namespace
}  // namespace skorvik
