// The switch's focus outline on a screen scaled by a fraction (ctest sets
// QT_SCALE_FACTOR to 1.25 or 1.75): the dotted frame stays clear of the
// caption's letters, as at whole scales. The switch gets the focus from the
// keyboard through the window; the window's pixels, drawn at the scale, are
// compared with and without it.
#include <cstdio>
#include <vector>

#include <QHash>
#include <QWindow>
#include <QtMath>

#include "controls/vekCheckBox.h"

#include "app/testing/form1_fixture.h"

namespace skorvik {
namespace {

using SwitchOutlineTest = Form1Test;

QImage WindowPixels(QWidget& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect Bounds(const QRect& box, const QPoint& p) { return box.united(QRect(p, QSize(1, 1))); }

TEST_F(SwitchOutlineTest, TheDottedOutlineStaysClearOfTheCaption) {
    const qreal scale = form->devicePixelRatioF();
    ASSERT_NE(scale, qRound(scale)) << "run with a fractional QT_SCALE_FACTOR";

    QTest::keyClick(form->windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(Focused(), Find<TvekCheckBox>(*form, "vekCheckBox1"));
    const QImage focused = WindowPixels(*form);
    QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
    ASSERT_EQ(Focused(), Find<TEdit>(*form, "Edit1"));
    const QImage plain = WindowPixels(*form);
    ASSERT_EQ(focused.size(), plain.size());

    // The switch in the window's pixels; its caption stands right of the
    // 18-pixel glyph box and 2 pixels of space.
    const QRectF logical(Find<TvekCheckBox>(*form, "vekCheckBox1")->geometry());
    const QRect device = QRectF(logical.topLeft() * scale, logical.size() * scale).toAlignedRect();
    const int captionLeft = qCeil((logical.left() + 20) * scale);

    QHash<QRgb, int> counts;
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = captionLeft; x <= device.right(); ++x) ++counts[plain.pixel(x, y)];
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(background)) background = it.key();

    QRect outline, ink;
    std::vector<QPoint> outlinePixels;
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            if (focused.pixel(x, y) != plain.pixel(x, y)) {
                outline = Bounds(outline, {x, y});
                outlinePixels.emplace_back(x, y);
            } else if (x >= captionLeft && plain.pixel(x, y) != background) {
                ink = Bounds(ink, {x, y});
            }
        }
    }
    ASSERT_FALSE(outline.isEmpty()) << "the focused switch shows its outline";
    ASSERT_FALSE(ink.isEmpty()) << "the caption is drawn";
    std::printf("scale %.2f: outline (%d,%d)-(%d,%d), caption ink (%d,%d)-(%d,%d)\n", scale,
                outline.left(), outline.top(), outline.right(), outline.bottom(), ink.left(),
                ink.top(), ink.right(), ink.bottom());

    EXPECT_LT(outline.left(), ink.left());
    EXPECT_GT(outline.right(), ink.right());
    EXPECT_LT(outline.top(), ink.top());
    EXPECT_GT(outline.bottom(), ink.bottom());
    int onLetters = 0;
    for (const QPoint& p : outlinePixels) onLetters += ink.contains(p);
    EXPECT_EQ(onLetters, 0) << "outline pixels among the caption's letters";
}

}  // namespace
}  // namespace skorvik
