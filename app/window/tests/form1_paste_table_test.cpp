// The paste table both front ends follow (test_support/paste_cases.json):
// each clipboard pasted with Ctrl+V into the emptied Edit1 while the worked
// example fills every other field, then "Вычислить" clicked.
#include <QClipboard>
#include <QWindow>

#include "app/testing/form1_fixture.h"
#include "app/testing/paste_cases.h"
#include "app/widgets/TButton.h"

namespace skorvik {
namespace {

class Form1PasteTableTest : public Form1Test {
protected:
    // Keys and clicks go to the native window instead of to a widget, so Qt's own dispatch picks
    // the receiver: a key reaches whichever control has the focus, and Ctrl+V pastes there.
    QWindow* Window() const { return form->windowHandle(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Window(), key, modifiers);
    }
    // The centre is translated into the form's coordinates because the event is sent to the
    // window.
    void Click(const QWidget* control) {
        QTest::mouseClick(Window(), Qt::LeftButton, {},
                          control->mapTo(form.get(), control->rect().center()));
    }
};

TEST_F(Form1PasteTableTest, EachClipboardGivesTheTablesFieldTextAndReport) {
    const std::vector<test::PasteTableCase> cases = test::ReadPasteTable();
    // An empty table would let the loop below pass without checking anything.
    ASSERT_GE(cases.size(), 10u) << "the table at " SKORVIK_PASTE_CASES;
    for (const QString& text : kSeasonInTabOrder) TypeAndTab(text);
    // This Tab goes past the one stop that lies between the season fields and the last-five
    // fields.
    Press(Qt::Key_Tab);
    for (const QString& text : kLastFiveInTabOrder) TypeAndTab(text);

    for (const test::PasteTableCase& c : cases) {
        SCOPED_TRACE(c.what.toStdString());
        ASSERT_TRUE(c.report == "forecast" || c.report == "error") << c.report.toStdString();
        Click(Find<TEdit>(*form, "Edit1"));
        // Edit1 still holds the previous case's text, so it is selected and deleted; otherwise the
        // paste would be added to it.
        Key(Qt::Key_A, Qt::ControlModifier);
        Key(Qt::Key_Delete);
        ASSERT_EQ(Find<TEdit>(*form, "Edit1")->text(), "");
        QGuiApplication::clipboard()->setText(c.clipboard);
        Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Find<TEdit>(*form, "Edit1")->text(), c.field);
        Click(Find<TButton>(*form, "Button1"));
        EXPECT_EQ(Lines(Find<TMemo>(*form, "Memo2")),
                  c.report == "forecast" ? ToQStringList(test::kSeasonReportAB) : kErrorReport);
        // The last-five fields are filled once and not touched again, so Memo3 must show the same
        // report after each clipboard, even when Memo2 shows the error.
        EXPECT_EQ(Lines(Find<TMemo>(*form, "Memo3")), ToQStringList(test::kLastFiveReport));
    }
}

}  // namespace
}  // namespace skorvik
