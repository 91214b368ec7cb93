// The keyboard as the user meets it: tab order both ways, the opinion
// switch and the who-is-stronger group, the compute button's keys, and
// how the edit fields select their text.
#include <algorithm>
#include <vector>

#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>

#include "controls/vekCheckBox.h"

#include "app/testing/form1_fixture.h"
#include "app/testing/window_form.h"
#include "app/widgets/TButton.h"
#include "app/widgets/TRadioGroup.h"

namespace skorvik {
namespace {

// Controls by objectName; the group's items (which have none) by their text.
QString Describe(const QWidget* widget) {
    if (widget == nullptr) return QStringLiteral("<none>");
    if (auto* item = qobject_cast<const QRadioButton*>(widget)) return "item " + item->text();
    return widget->objectName();
}

QStringList Describe(const std::vector<QWidget*>& widgets) {
    QStringList names;
    for (const QWidget* widget : widgets) names << Describe(widget);
    return names;
}

class Form1KeyboardTest : public Form1Test {
protected:
    // The focusable controls in the form's Tab order while the group, and
    // so each of its items, takes no focus.
    std::vector<QWidget*> OrderWithoutGroup() const {
        const WindowForm& stored = TheWindowForm();
        QStringList items;
        for (const FormControl& item : stored.Control("RadioGroup1").children) items << item.name;
        std::vector<QWidget*> order;
        for (const QString& name : stored.tabStops) {
            if (items.contains(name)) continue;
            order.push_back(form->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly));
        }
        return order;
    }

    // Presses Tab (or Shift+Tab) so many times where the focus is and
    // describes each control that got the focus.
    QStringList Walk(int steps, bool backward) {
        QStringList visited;
        for (int i = 0; i < steps; ++i) {
            Press(Qt::Key_Tab, backward ? Qt::ShiftModifier : Qt::NoModifier);
            visited << Describe(Focused());
        }
        return visited;
    }

    void ClickSwitch() {
        QTest::mouseClick(Find<TvekCheckBox>(*form, "vekCheckBox1"), Qt::LeftButton);
    }
    QRadioButton* Item(int index) const {
        return Find<TRadioGroup>(*form, "RadioGroup1")->Button(index);
    }
};

TEST_F(Form1KeyboardTest, TabWalksTheWholeOrderFromEdit1AndWraps) {
    ASSERT_EQ(Focused(), Find<TEdit>(*form, "Edit1"));
    std::vector<QWidget*> expected = OrderWithoutGroup();
    std::rotate(expected.begin(), expected.begin() + 1, expected.end());  // Edit2 .. Edit1
    EXPECT_EQ(Walk(static_cast<int>(expected.size()), false), Describe(expected));
}

TEST_F(Form1KeyboardTest, ShiftTabFromEdit1GoesToTheSwitchAndWalksBackAround) {
    ASSERT_EQ(Focused(), Find<TEdit>(*form, "Edit1"));
    std::vector<QWidget*> expected = OrderWithoutGroup();
    std::reverse(expected.begin(), expected.end());  // vekCheckBox1 .. Edit1
    EXPECT_EQ(Walk(static_cast<int>(expected.size()), true), Describe(expected));
}

TEST_F(Form1KeyboardTest, WhileTheSwitchIsOnTheSelectedItemStandsBetweenEdit12AndButton1) {
    ClickSwitch();
    ASSERT_TRUE(Find<TvekCheckBox>(*form, "vekCheckBox1")->Checked());

    Find<TEdit>(*form, "Edit12")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Walk(2, false), QStringList({"item Хозяева", "Button1"}));
    EXPECT_EQ(Walk(2, true), QStringList({"item Хозяева", "Edit12"}));

    // Choosing "Гости" moves the one tab stop of the group to it.
    QTest::mouseClick(Item(1), Qt::LeftButton);
    Find<TEdit>(*form, "Edit12")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Walk(2, false), QStringList({"item Гости", "Button1"}));

    // Off again: the group drops out of the order.
    ClickSwitch();
    Find<TEdit>(*form, "Edit12")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Walk(1, false), QStringList({"Button1"}));
}

TEST_F(Form1KeyboardTest, TheSwitchEnablesTheGroupAndTheChoiceSurvivesOffAndOn) {
    EXPECT_FALSE(Find<TRadioGroup>(*form, "RadioGroup1")->isEnabled());
    QTest::mouseClick(Item(2), Qt::LeftButton);
    EXPECT_EQ(Find<TRadioGroup>(*form, "RadioGroup1")->ItemIndex(), 0)
        << "a disabled group ignores the mouse";

    ClickSwitch();
    EXPECT_TRUE(Find<TRadioGroup>(*form, "RadioGroup1")->isEnabled());
    QTest::mouseClick(Item(1), Qt::LeftButton);
    EXPECT_EQ(Find<TRadioGroup>(*form, "RadioGroup1")->ItemIndex(), 1);

    ClickSwitch();
    EXPECT_FALSE(Find<TvekCheckBox>(*form, "vekCheckBox1")->Checked());
    EXPECT_FALSE(Find<TRadioGroup>(*form, "RadioGroup1")->isEnabled());
    EXPECT_FALSE(Item(1)->isEnabled());
    EXPECT_EQ(Find<TRadioGroup>(*form, "RadioGroup1")->ItemIndex(), 1);

    ClickSwitch();
    EXPECT_TRUE(Find<TRadioGroup>(*form, "RadioGroup1")->isEnabled());
    EXPECT_EQ(Find<TRadioGroup>(*form, "RadioGroup1")->ItemIndex(), 1);

    // Within the group the arrow keys move the choice.
    Item(1)->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Down);
    EXPECT_EQ(Find<TRadioGroup>(*form, "RadioGroup1")->ItemIndex(), 2);
    EXPECT_EQ(Focused(), Item(2));
}

TEST_F(Form1KeyboardTest, SetItemIndexSelectsOneItemOrNone) {
    TRadioGroup& group = *Find<TRadioGroup>(*form, "RadioGroup1");
    group.setEnabled(true);
    for (int index : {2, 0, 1}) {
        group.SetItemIndex(index);
        EXPECT_EQ(group.ItemIndex(), index);
        for (int i = 0; i < group.Count(); ++i)
            EXPECT_EQ(group.Button(i)->isChecked(), i == index) << "item " << i;
    }
    for (int none : {-1, 3}) {
        group.SetItemIndex(1);
        group.SetItemIndex(none);
        EXPECT_EQ(group.ItemIndex(), -1) << none;
    }
    // With nothing selected the group has no tab stop at all.
    Find<TEdit>(*form, "Edit12")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Walk(1, false), QStringList({"Button1"}));
}

struct ButtonKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool presses;
};

TEST_F(Form1KeyboardTest, Button1AnswersSpaceAndPlainEnterWhileFocused) {
    const ButtonKey cases[] = {
        {Qt::Key_Space, Qt::NoModifier, true},        {Qt::Key_Return, Qt::NoModifier, true},
        {Qt::Key_Enter, Qt::KeypadModifier, true},    {Qt::Key_Return, Qt::ShiftModifier, false},
        {Qt::Key_Return, Qt::ControlModifier, false}, {Qt::Key_Return, Qt::AltModifier, false},
        {Qt::Key_A, Qt::NoModifier, false},
    };
    QSignalSpy clicks(Find<TButton>(*form, "Button1"), &QPushButton::clicked);
    Find<TButton>(*form, "Button1")->setFocus(Qt::TabFocusReason);
    for (const ButtonKey& c : cases) {
        clicks.clear();
        Find<TMemo>(*form, "Memo2")->clear();
        Press(c.key, c.modifiers);
        EXPECT_EQ(clicks.count(), c.presses ? 1 : 0)
            << QKeySequence(c.key | c.modifiers).toString().toStdString();
        // A press runs the forecasts: with empty fields, the error report.
        EXPECT_EQ(Find<TMemo>(*form, "Memo2")->toPlainText().isEmpty(), !c.presses);
    }
}

TEST_F(Form1KeyboardTest, EnterElsewhereAndTheButtonsLookAndCursors) {
    EXPECT_FALSE(Find<TButton>(*form, "Button1")->isDefault());
    EXPECT_FALSE(Find<TButton>(*form, "Button1")->autoDefault());
    for (QWidget* target : {static_cast<QWidget*>(Find<TEdit>(*form, "Edit1")),
                            static_cast<QWidget*>(Find<TEdit>(*form, "Edit40")),
                            static_cast<QWidget*>(Find<TvekCheckBox>(*form, "vekCheckBox1"))}) {
        target->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Return);
        EXPECT_TRUE(Find<TMemo>(*form, "Memo2")->toPlainText().isEmpty())
            << Describe(target).toStdString();
    }
    QTest::mouseClick(Find<TButton>(*form, "Button1"), Qt::LeftButton);
    EXPECT_FALSE(Find<TMemo>(*form, "Memo2")->toPlainText().isEmpty());

    EXPECT_EQ(Find<TButton>(*form, "Button1")->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Find<TvekCheckBox>(*form, "vekCheckBox1")->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Find<TEdit>(*form, "Edit1")->cursor().shape(), Qt::IBeamCursor);
}

TEST_F(Form1KeyboardTest, FieldsSelectAllWhenEnteredByKeyboardNotByMouse) {
    QTest::keyClicks(Find<TEdit>(*form, "Edit1"), "10");
    QTest::keyClicks(Find<TEdit>(*form, "Edit2"), "12");
    Find<TEdit>(*form, "Edit1")->setFocus(Qt::TabFocusReason);

    Press(Qt::Key_Tab);
    ASSERT_EQ(Focused(), Find<TEdit>(*form, "Edit2"));
    EXPECT_EQ(Find<TEdit>(*form, "Edit2")->selectedText(), "12");
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(Focused(), Find<TEdit>(*form, "Edit1"));
    EXPECT_EQ(Find<TEdit>(*form, "Edit1")->selectedText(), "10");
    // Typing replaces the selected text, as the user expects.
    QTest::keyClicks(Focused(), "7");
    EXPECT_EQ(Find<TEdit>(*form, "Edit1")->text(), "7");

    QTest::mouseClick(Find<TEdit>(*form, "Edit2"), Qt::LeftButton, {}, QPoint(30, 10));
    ASSERT_EQ(Focused(), Find<TEdit>(*form, "Edit2"));
    EXPECT_EQ(Find<TEdit>(*form, "Edit2")->selectedText(), "");
}

// The menu that is open, or none once `timeoutMs` has passed.
QMenu* OpenMenu(int timeoutMs = 5000) {
    QMenu* menu = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu != nullptr;
        },
        timeoutMs);
    return menu;
}

QStringList Entries(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator()) texts << action->text();
    return texts;
}

// Closes `menu` with Escape, as the user would.
void Close(QMenu* menu) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
}

// The toolkit's Menu key opens a control's context menu at the centre of its
// caret. The offscreen platform has no Menu key of its own, so a right click
// at that point stands in for its entries; the text pane opens a menu asked
// for from the keyboard one pixel right of and below the point it is given.
// (app_context_menu_keys_test compares with the Menu key itself on X11.)
TEST_F(Form1KeyboardTest, ShiftF10OpensTheContextMenuAtTheCaretInFieldsAndPanes) {
    QTest::keyClick(form->windowHandle(), '1');
    QTest::keyClick(form->windowHandle(), '8');
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                      Find<TButton>(*form, "Button1")->geometry().center());
    ASSERT_FALSE(Find<TMemo>(*form, "Memo2")->toPlainText().isEmpty());

    for (QWidget* control : {static_cast<QWidget*>(Find<TEdit>(*form, "Edit1")),
                             static_cast<QWidget*>(Find<TMemo>(*form, "Memo2"))}) {
        SCOPED_TRACE(control->objectName().toStdString());
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, control->geometry().center());
        ASSERT_EQ(Focused(), control);
        // Two characters in, so that "at the caret" means something, and
        // far enough from the screen's edge for the menu to open there.
        QTest::keyClick(form->windowHandle(), Qt::Key_Home);
        QTest::keyClick(form->windowHandle(), Qt::Key_Right);
        QTest::keyClick(form->windowHandle(), Qt::Key_Right);
        const QRect caret = control->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        ASSERT_GT(caret.center().x(), 8);

        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {},
                          control->mapTo(form.get(), caret.center()));
        QMenu* atCaret = OpenMenu();
        ASSERT_NE(atCaret, nullptr);
        const QStringList entries = Entries(*atCaret);
        Close(atCaret);
        ASSERT_EQ(control->inputMethodQuery(Qt::ImCursorRectangle).toRect(), caret);

        QTest::keyClick(form->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
        QMenu* byKey = OpenMenu();
        ASSERT_NE(byKey, nullptr) << "Shift+F10 opens a menu";
        EXPECT_EQ(Entries(*byKey), entries);
        const QPoint offset = byKey->pos() - control->mapToGlobal(caret.center());
        EXPECT_TRUE(offset == QPoint(0, 0) || offset == QPoint(1, 1))
            << offset.x() << ", " << offset.y();
        Close(byKey);
        EXPECT_EQ(Focused(), control);
    }

    // F10 alone and Ctrl+Shift+F10 are other keys.
    QTest::keyClick(form->windowHandle(), Qt::Key_F10);
    QTest::keyClick(form->windowHandle(), Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(OpenMenu(200), nullptr);
}

}  // namespace
}  // namespace skorvik
