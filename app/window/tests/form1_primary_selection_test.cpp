// On an X11 display: what is selected in a field becomes the primary
// selection, and a middle click pastes the primary selection's first line
// where it is clicked.
#include <QClipboard>
#include <QWindow>

#include "app/testing/form1_fixture.h"

namespace skorvik {
namespace {

class Form1PrimarySelectionTest : public Form1Test {
protected:
    QWindow* Window() const { return form->windowHandle(); }
    QPoint Centre(const char* name) const {
        const TEdit* field = Find<TEdit>(*form, name);
        return field->mapTo(form.get(), field->rect().center());
    }
};

TEST_F(Form1PrimarySelectionTest, ASelectionIsOfferedAndAMiddleClickPastesIt) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    ASSERT_TRUE(clipboard->supportsSelection()) << "an X11 display has a primary selection";
    ASSERT_EQ(Focused(), Find<TEdit>(*form, "Edit1"));
    QTest::keyClick(Window(), Qt::Key_1);
    QTest::keyClick(Window(), Qt::Key_2);
    QTest::keyClick(Window(), Qt::Key_Home, Qt::ShiftModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return clipboard->text(QClipboard::Selection) == "12"; }));

    QTest::mouseClick(Window(), Qt::MiddleButton, {}, Centre("Edit2"));
    EXPECT_EQ(Focused(), Find<TEdit>(*form, "Edit2"));
    EXPECT_EQ(Find<TEdit>(*form, "Edit2")->text(), "12");
    EXPECT_EQ(Find<TEdit>(*form, "Edit1")->text(), "12") << "the source keeps its text";

    // A selection of several lines gives its first.
    clipboard->setText("5\n6", QClipboard::Selection);
    QTest::mouseClick(Window(), Qt::MiddleButton, {}, Centre("Edit3"));
    EXPECT_EQ(Find<TEdit>(*form, "Edit3")->text(), "5");
}

TEST_F(Form1PrimarySelectionTest, ADoubleClickedWordIsOffered) {
    QTest::keyClicks(Find<TEdit>(*form, "Edit1"), "3 4");
    const TEdit* field = Find<TEdit>(*form, "Edit1");
    const QRect first = field->CharacterRect(0);
    ASSERT_FALSE(first.isEmpty());
    QTest::mouseDClick(Window(), Qt::LeftButton, {}, field->mapTo(form.get(), first.center()));
    EXPECT_EQ(field->selectedText(), "3");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QGuiApplication::clipboard()->text(QClipboard::Selection) == "3"; }));
}

}  // namespace
}  // namespace skorvik
