// What assistive technology is told about the window's controls: each
// control's role and name, the panes and fields read as text, the group's
// items, and the notice that tells the result where the user is.
#include <QAccessible>
#include <QRadioButton>
#include <QWindow>

#include "controls/vekCheckBox.h"

#include "app/accessible/result_notice.h"
#include "app/testing/form1_fixture.h"
#include "app/widgets/TBevel.h"
#include "app/widgets/TButton.h"
#include "app/widgets/TRadioGroup.h"

namespace skorvik {
namespace {

using Form1AccessibleTest = Form1Test;

QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Types digits through the window, as the keyboard does.
void Type(QWindow* window, const QString& digits) {
    for (const QChar digit : digits) QTest::keyClick(window, digit.toLatin1());
}

TEST_F(Form1AccessibleTest, AssistiveTechnologyHearsWhatEachControlHolds) {
    struct Expected {
        QWidget* control;
        QAccessible::Role role;
        QString name;
    };
    // Each name starts with the words the user sees on or next to the control.
    const Expected cases[] = {
        {form.get(), QAccessible::Window, "Skorvik: Прогнозирование футбольных матчей"},
        {Find<TEdit>(*form, "Edit1"), QAccessible::EditableText, "Хозяева, Игры"},
        {Find<TEdit>(*form, "Edit4"), QAccessible::EditableText, "Гости, В: победы"},
        {Find<TEdit>(*form, "Edit12"), QAccessible::EditableText, "Гости, Пр/м: пропущенные мячи"},
        {Find<TEdit>(*form, "Edit25"), QAccessible::EditableText, "Хозяева, игра 3: свои голы"},
        {Find<TEdit>(*form, "Edit26"), QAccessible::EditableText,
         "Хозяева, игра 3: голы соперника"},
        {Find<TEdit>(*form, "Edit40"), QAccessible::EditableText, "Гости, игра 5: голы соперника"},
        {Find<TMemo>(*form, "Memo2"), QAccessible::EditableText, "Результат по общей статистике"},
        {Find<TMemo>(*form, "Memo3"), QAccessible::EditableText, "Результат за последние 5 матчей"},
        {Find<TButton>(*form, "Button1"), QAccessible::Button, "Вычислить прогноз"},
        {Find<TRadioGroup>(*form, "RadioGroup1")->Button(0), QAccessible::RadioButton,
         "Хозяева сильнее"},
        {Find<TRadioGroup>(*form, "RadioGroup1")->Button(1), QAccessible::RadioButton,
         "Гости сильнее"},
        {Find<TRadioGroup>(*form, "RadioGroup1")->Button(2), QAccessible::RadioButton,
         "Равенство сил"},
        {Find<TvekCheckBox>(*form, "vekCheckBox1"), QAccessible::CheckBox, "Личное мнение"},
        {Find<TBevel>(*form, "Bevel2"), QAccessible::Separator, ""},
        {Find<TBevel>(*form, "Bevel4"), QAccessible::Separator, ""},
    };
    for (const Expected& c : cases) {
        QAccessibleInterface* iface = Accessible(c.control);
        ASSERT_NE(iface, nullptr) << c.name.toStdString();
        EXPECT_EQ(iface->role(), c.role) << c.name.toStdString();
        EXPECT_EQ(iface->text(QAccessible::Name), c.name);
    }
    // Every edit field has a name of its own.
    QSet<QString> names;
    for (TEdit* edit : form->findChildren<TEdit*>())
        names.insert(Accessible(edit)->text(QAccessible::Name));
    EXPECT_EQ(names.size(), 32);
    EXPECT_FALSE(names.contains(QString()));

    // The panes are read-only text, and say so.
    EXPECT_TRUE(Accessible(Find<TMemo>(*form, "Memo2"))->state().readOnly);
    EXPECT_FALSE(Accessible(Find<TMemo>(*form, "Memo2"))->state().editable);

    QAccessibleInterface* opinion = Accessible(Find<TvekCheckBox>(*form, "vekCheckBox1"));
    EXPECT_FALSE(opinion->state().checked);
    QTest::mouseClick(Find<TvekCheckBox>(*form, "vekCheckBox1"), Qt::LeftButton);
    EXPECT_TRUE(opinion->state().checked);
    EXPECT_TRUE(Accessible(Find<TRadioGroup>(*form, "RadioGroup1")->Button(0))->state().checked);
}

// A pane is read as text of its own: no viewport or scroll bars beneath it,
// its report readable whole and by line, its selection the user's.
TEST_F(Form1AccessibleTest, AssistiveTechnologyReadsAPaneAsText) {
    QAccessibleInterface* pane = Accessible(Find<TMemo>(*form, "Memo2"));
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->childCount(), 0);
    EXPECT_TRUE(pane->state().multiLine);
    QAccessibleTextInterface* text = pane->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 0);

    QTest::mouseClick(Find<TButton>(*form, "Button1"), Qt::LeftButton);
    const QString report = Find<TMemo>(*form, "Memo2")->toPlainText();
    ASSERT_TRUE(report.startsWith(kErrorReport.front()));
    EXPECT_EQ(text->characterCount(), report.size());
    EXPECT_EQ(text->text(0, text->characterCount()), report);
    EXPECT_EQ(pane->text(QAccessible::Value), report);

    const int lastLine = static_cast<int>(report.lastIndexOf('\n')) + 1;
    int start = -1;
    int end = -1;
    EXPECT_EQ(text->textAtOffset(lastLine + 3, QAccessible::LineBoundary, &start, &end),
              kErrorReport.back());
    EXPECT_EQ(start, lastLine);

    // Sentence by sentence, as say-all reads: the blank line goes with the
    // sentence before it, never alone.
    const QString first = kErrorReport.front() + "\n\n";
    const int blankLine = static_cast<int>(kErrorReport.front().size()) + 1;
    for (const int offset : {0, blankLine}) {
        EXPECT_EQ(text->textAtOffset(offset, QAccessible::SentenceBoundary, &start, &end), first)
            << "at offset " << offset;
        EXPECT_EQ(std::pair(start, end), std::pair(0, lastLine));
    }
    EXPECT_EQ(text->textAfterOffset(blankLine, QAccessible::SentenceBoundary, &start, &end),
              kErrorReport.back());
    EXPECT_EQ(std::pair(start, end), std::pair(lastLine, text->characterCount()));
    EXPECT_EQ(text->textBeforeOffset(lastLine + 3, QAccessible::SentenceBoundary, &start, &end),
              first);
    EXPECT_EQ(text->textBeforeOffset(blankLine, QAccessible::SentenceBoundary, &start, &end), "");

    // The third character stands where the screen shows it: a point just
    // inside its left edge is nearest to the position before it.
    const QRect third = text->characterRect(2);
    ASSERT_TRUE(third.isValid());
    EXPECT_GT(third.left(), text->characterRect(1).left());
    EXPECT_EQ(text->offsetAtPoint({third.left() + 1, third.center().y()}), 2);

    text->setSelection(0, 0, 2);
    EXPECT_EQ(Find<TMemo>(*form, "Memo2")->textCursor().selectedText(), "Не");
    EXPECT_EQ(text->selectionCount(), 1);
    text->removeSelection(0);
    EXPECT_FALSE(Find<TMemo>(*form, "Memo2")->textCursor().hasSelection());
}

// A field is read as text of its own: its whole value is one run of text
// attributes (a screen reader builds the line it speaks from the runs), its
// selection the one Tab makes, and it can be changed through the interface.
TEST_F(Form1AccessibleTest, AssistiveTechnologyReadsAFieldWhole) {
    QWindow* window = form->windowHandle();
    Type(window, "10");
    QTest::keyClick(window, Qt::Key_Tab);
    Type(window, "7");
    QTest::keyClick(window, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(Focused(), Find<TEdit>(*form, "Edit1"));

    QAccessibleInterface* field = Accessible(Find<TEdit>(*form, "Edit1"));
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->state().editable);
    EXPECT_FALSE(field->state().multiLine);
    QAccessibleTextInterface* text = field->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 2);
    EXPECT_EQ(text->text(0, 2), "10");
    for (int offset = 0; offset <= 2; ++offset) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        EXPECT_EQ(start, 0) << "at offset " << offset;
        EXPECT_EQ(end, 2) << "at offset " << offset;
    }
    int start = -1;
    int end = -1;
    ASSERT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 2));
    EXPECT_EQ(text->cursorPosition(), 2);

    // The second digit stands where the screen shows it: a point just
    // inside its left edge is nearest to the position before it.
    const QRect second = text->characterRect(1);
    ASSERT_TRUE(second.isValid());
    EXPECT_GT(second.left(), text->characterRect(0).left());
    EXPECT_EQ(text->offsetAtPoint({second.left() + 1, second.center().y()}), 1);
    EXPECT_FALSE(text->characterRect(2).isValid());

    QAccessibleEditableTextInterface* editable = field->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    editable->insertText(2, "5");
    EXPECT_EQ(Find<TEdit>(*form, "Edit1")->text(), "105");
    editable->replaceText(0, 1, "2");
    EXPECT_EQ(Find<TEdit>(*form, "Edit1")->text(), "205");
    editable->deleteText(1, 3);
    EXPECT_EQ(Find<TEdit>(*form, "Edit1")->text(), "2");
    EXPECT_EQ(Accessible(Find<TEdit>(*form, "Edit2"))->text(QAccessible::Value), "7");
}

// The group is the container its items are read in, named with its caption.
// An item labelled by the group as well would be announced with the caption
// again on every arrow.
TEST_F(Form1AccessibleTest, TheGroupHoldsItsItemsWithoutLabellingThem) {
    QAccessibleInterface* group = Accessible(Find<TRadioGroup>(*form, "RadioGroup1"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->text(QAccessible::Name), "Кто сильнее");
    EXPECT_TRUE(group->relations(QAccessible::Labelled).isEmpty());
    ASSERT_EQ(group->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* item = Accessible(Find<TRadioGroup>(*form, "RadioGroup1")->Button(i));
        EXPECT_EQ(group->child(i), item);
        EXPECT_EQ(item->parent(), group);
        EXPECT_TRUE(item->relations(QAccessible::Label).isEmpty())
            << item->text(QAccessible::Name).toStdString();
    }
}

// After "Вычислить" a screen reader is told the first line of each pane's
// report, named by its pane, while nothing on the screen changes.
TEST_F(Form1AccessibleTest, ANoticeTellsTheResultWhereTheUserIs) {
    auto* notice = form->findChild<ResultNotice*>();
    ASSERT_NE(notice, nullptr);
    QAccessibleInterface* announced = Accessible(notice);
    ASSERT_NE(announced, nullptr);
    EXPECT_EQ(announced->role(), QAccessible::Notification);
    EXPECT_EQ(announced->parent(), Accessible(form.get()));
    // Not among the window's controls: no one meets it walking the window.
    EXPECT_EQ(Accessible(form.get())->indexOfChild(announced), -1);

    // The season example only: a forecast above, the error report below.
    QWindow* window = form->windowHandle();
    for (const QString& value : kSeasonInTabOrder) {
        Type(window, value);
        QTest::keyClick(window, Qt::Key_Tab);
    }
    ASSERT_EQ(Focused(), Find<TButton>(*form, "Button1"));
    const QList<QWidget*> widgets = form->findChildren<QWidget*>();
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(announced->text(QAccessible::Name),
              "Результат по общей статистике: " + FirstLine(test::kSeasonReportAB) +
                  "\nРезультат за последние 5 матчей: " + FirstLine(test::kErrorReport));
    EXPECT_EQ(Focused(), Find<TButton>(*form, "Button1"));
    EXPECT_EQ(form->findChildren<QWidget*>(), widgets);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 1);
}

}  // namespace
}  // namespace skorvik
