// What makes a check box click, and what does not; focus; when it refits.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "controls/vekCheckBox.h"

#include "check_box_events.h"

namespace skorvik {
namespace {

using test::BoxInWindow;
using test::DoubleClick;
using test::Key;
using test::Press;
using test::Release;

// The press only sets pressPending_; the toggle happens in mouseReleaseEvent. Where inside the box
// the release lands does not matter: the pointer travels from x 3 to x 90 here and the click still
// counts.
TEST(CheckBoxMouse, PressAndReleaseInsideClicksAtTheRelease) {
    BoxInWindow shown;
    ASSERT_TRUE(shown.Show());
    TvekCheckBox& box = *shown.box;
    test::ClickLog log(box);
    Press(box, {3, 4});
    EXPECT_EQ(log.count(), 0);
    Release(box, {90, 10});
    EXPECT_TRUE(box.Checked());
    EXPECT_EQ(log.count(), 1);
}

TEST(CheckBoxMouse, ReleaseOutsideOrOtherButtonsDoNotClick) {
    BoxInWindow shown;
    ASSERT_TRUE(shown.Show());
    TvekCheckBox& box = *shown.box;
    // The points below depend on this size: a 100x17 box covers x 0 to 99 and y 0 to 16, so (100,
    // 5) and (5, 17) are the first pixels outside.
    ASSERT_EQ(box.size(), QSize(100, 17));
    test::ClickLog log(box);
    // Just past each edge; the window's mouse grab still brings the release
    // to the box.
    const QPoint outside[] = {{100, 5}, {-1, 5}, {5, 17}, {5, -3}};
    for (QPoint at : outside) {
        Press(box, {5, 5});
        Release(box, at);
    }
    Press(box, {5, 5}, Qt::RightButton);
    Release(box, {5, 5}, Qt::RightButton);
    // Every left release clears pressPending_, even one outside, and a right press never sets it,
    // so nothing is left over for this release to complete.
    Release(box, {5, 5});  // no press before it
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(log.count(), 0);
}

// The double-click event itself calls Click() and leaves pressPending_ false, so the release after
// it finds no press to complete. From unchecked, the log reads true, then false.
TEST(CheckBoxMouse, DoubleClickTogglesTwiceAndItsLastReleaseDoesNotClick) {
    BoxInWindow shown;
    ASSERT_TRUE(shown.Show());
    TvekCheckBox& box = *shown.box;
    test::ClickLog log(box);
    DoubleClick(box, {5, 5});
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(log.checkedSeen, (std::vector<bool>{true, false}));

    DoubleClick(box, {5, 5});
    EXPECT_EQ(log.checkedSeen, (std::vector<bool>{true, false, true, false}));
}

// The release is inside and the box is enabled again by then, so only the reset of pressPending_
// in changeEvent can stop the click.
TEST(CheckBoxMouse, DisablingForgetsAPendingPress) {
    BoxInWindow shown;
    ASSERT_TRUE(shown.Show());
    TvekCheckBox& box = *shown.box;
    Press(box, {5, 5});
    box.setEnabled(false);
    box.setEnabled(true);
    Release(box, {5, 5});
    EXPECT_FALSE(box.Checked());
}

// QWidget::event drops mouse and key input for a disabled widget before the box's handlers run.
// SetChecked does not look at the enabled state, and group 0 takes any change.
TEST(CheckBoxInput, DisabledBoxTakesNoClicksOrKeysButCodeStillSetsIt) {
    BoxInWindow shown;
    ASSERT_TRUE(shown.Show());
    TvekCheckBox& box = *shown.box;
    box.setEnabled(false);
    test::ClickLog log(box);
    Press(box, {5, 5});
    Release(box, {5, 5});
    DoubleClick(box, {5, 5});
    Key(box, QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(log.count(), 0);
    box.SetChecked(true);
    EXPECT_TRUE(box.Checked());
}

TEST(CheckBoxKeyboard, SpaceClicksOnReleaseOnly) {
    BoxInWindow shown;
    ASSERT_TRUE(shown.Show());
    TvekCheckBox& box = *shown.box;
    test::ClickLog log(box);
    Key(box, QEvent::KeyPress, Qt::Key_Space);
    // A held key can send auto-repeat releases too; clicking on those would keep toggling the box
    // while the bar is down.
    Key(box, QEvent::KeyRelease, Qt::Key_Space, true);
    Key(box, QEvent::KeyPress, Qt::Key_Space, true);
    EXPECT_EQ(log.count(), 0) << "pressing and auto-repeat do nothing";
    Key(box, QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_TRUE(box.Checked());
    EXPECT_EQ(log.count(), 1);
    Key(box, QEvent::KeyRelease, Qt::Key_Return);
    Key(box, QEvent::KeyRelease, Qt::Key_A);
    EXPECT_EQ(log.count(), 1) << "other keys do not click";
}

// The key is passed by reference and compared with Key_Space only after the handler returns, so
// writing 0 cancels the click. Auto-repeat releases return before the handler is reached.
TEST(CheckBoxKeyboard, OnKeyUpSeesEveryReleaseAndCanCancelTheSpace) {
    BoxInWindow shown;
    ASSERT_TRUE(shown.Show());
    TvekCheckBox& box = *shown.box;
    test::ClickLog log(box);
    std::vector<int> seen;
    box.OnKeyUp = [&](TvekCheckBox& sender, int& key, Qt::KeyboardModifiers) {
        EXPECT_EQ(&sender, &box);
        seen.push_back(key);
        key = 0;
    };
    Key(box, QEvent::KeyRelease, Qt::Key_A);
    Key(box, QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(seen, (std::vector<int>{Qt::Key_A, 32}));
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(log.count(), 0);

    box.OnKeyUp = [](TvekCheckBox&, int&, Qt::KeyboardModifiers) {};
    Key(box, QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_TRUE(box.Checked()) << "a handler that leaves the key alone keeps the click";
}

TEST(CheckBoxFocus, AClickTakesTheFocusAfterOnClick) {
    BoxInWindow shown;
    auto* edit = new QLineEdit(&shown.window);
    edit->move(10, 30);
    ASSERT_TRUE(shown.Show());
    TvekCheckBox& box = *shown.box;
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());

    test::ClickLog log(box);
    Press(box, {5, 5});
    EXPECT_TRUE(edit->hasFocus()) << "a press alone does not take the focus";
    Release(box, {5, 5});
    ASSERT_EQ(log.count(), 1);
    EXPECT_TRUE(log.checkedSeen[0]);
    EXPECT_FALSE(log.focusedSeen[0]) << "the focus moves after OnClick returns";
    EXPECT_TRUE(box.hasFocus());

    // A click refused by the rule still moves the focus.
    box.SetGroupIndex(-1);
    // The first click left the focus on the box, so it must go back to the edit for the last focus
    // check to prove anything. Group -1 is a latch: the checked box refuses to uncheck, yet
    // Click() carries on to setFocus.
    edit->setFocus();
    Press(box, {5, 5});
    Release(box, {5, 5});
    EXPECT_TRUE(box.Checked());
    EXPECT_TRUE(box.hasFocus());
    EXPECT_EQ(box.focusPolicy(), Qt::TabFocus) << "a tab stop that a mouse press does not focus";
}

// changeEvent fits on a font change without asking for WA_WState_Created, which SetCaption does
// require.
TEST(CheckBoxFit, FontChangeFitsEvenBeforeTheBoxIsShown) {
    QWidget parent;
    auto* box = new TvekCheckBox(&parent);
    box->SetCaption(QStringLiteral("Личное мнение"));
    EXPECT_EQ(box->size(), QSize(100, 17)) << "created at 100x17, no fit yet";

    QFont larger = box->font();
    larger.setPixelSize(20);
    box->setFont(larger);
    const QFontMetrics metrics(larger);
    // The 22 is the 18-pixel glyph box plus 4. At this font size the text height plus 2 exceeds
    // the glyph box, so the text decides the height.
    EXPECT_EQ(box->size(), QSize(metrics.horizontalAdvance(QStringLiteral("Личное мнение")) + 22,
                                 metrics.height() + 2));

    box->SetAutoSize(false);
    box->resize(50, 30);
    // This font must differ from the larger one, or no FontChange would arrive and the check would
    // pass without testing AutoSize.
    box->setFont(parent.font());
    EXPECT_EQ(box->size(), QSize(50, 30)) << "no fit while AutoSize is off";
}

TEST(CheckBoxFit, CaptionChangeFitsOnlyOnceTheBoxIsCreated) {
    QWidget parent;
    auto* box = new TvekCheckBox(&parent);
    box->SetCaption(QStringLiteral("Личное мнение"));
    EXPECT_EQ(box->size(), QSize(100, 17));

    parent.show();
    ASSERT_TRUE(box->testAttribute(Qt::WA_WState_Created));
    // A different caption is needed, because SetCaption returns early on an equal one and would
    // never reach the fit.
    box->SetCaption(QStringLiteral("Кто сильнее"));
    const QFontMetrics metrics(box->font());
    EXPECT_EQ(box->size(),
              QSize(metrics.horizontalAdvance(QStringLiteral("Кто сильнее")) + 22, 18));
}

}  // namespace
}  // namespace skorvik
