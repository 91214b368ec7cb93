// "Вычислить" as the user works it: fill the fields from the keyboard,
// press the button, read the panes.
#include <QClipboard>
#include <QRadioButton>

#include "controls/vekCheckBox.h"

#include "app/testing/form1_fixture.h"
#include "app/widgets/TButton.h"
#include "app/widgets/TRadioGroup.h"

#ifdef Q_OS_WIN
#include <qpa/qwindowsysteminterface.h>
#include <qt_windows.h>
#endif

namespace skorvik {
namespace {

QStringList Report(std::string_view first, std::string_view homePoints, std::string_view awayPoints,
                   std::string_view homeChance, std::string_view awayChance) {
    return ToQStringList(
        test::ForecastReportLines(first, homePoints, awayPoints, homeChance, awayChance));
}

class Form1ForecastTest : public Form1Test {
protected:
    // Types both examples from Edit1 on, leaving the focus on Memo2.
    void TypeExamples() {
        ASSERT_EQ(Focused(), form->Edit1);
        for (const QString& text : kSeasonInTabOrder) TypeAndTab(text);
        ASSERT_EQ(Focused(), form->Button1);
        Press(Qt::Key_Tab);
        for (const QString& text : kLastFiveInTabOrder) TypeAndTab(text);
        ASSERT_EQ(Focused(), form->Memo2);
    }

    void Compute() { QTest::mouseClick(form->Button1, Qt::LeftButton); }
};

TEST_F(Form1ForecastTest, ExamplesFillBothPanesWithoutOpinion) {
    TypeExamples();
    Compute();
    EXPECT_EQ(Lines(form->Memo2), ToQStringList(test::kSeasonReportAB));
    EXPECT_EQ(Lines(form->Memo3), ToQStringList(test::kLastFiveReport));
}

TEST_F(Form1ForecastTest, AwayStrongerOpinionUsesEachForecastsOwnFactor) {
    TypeExamples();
    QTest::mouseClick(form->vekCheckBox1, Qt::LeftButton);
    ASSERT_TRUE(form->vekCheckBox1->Checked());
    QRadioButton* away = form->RadioGroup1->Button(1);
    QTest::mouseClick(away, Qt::LeftButton);
    ASSERT_EQ(form->RadioGroup1->ItemIndex(), 1);
    Compute();
    // 0.394... x 1.16 in the season pane, 0.321... x 1.18 in the last-five pane.
    EXPECT_EQ(Lines(form->Memo2).value(0), "3 : 0   (2.843 : 0.457)");
    EXPECT_EQ(Lines(form->Memo3).value(0), "2 : 0   (2.302 : 0.380)");

    // The item chosen is the one passed on: with the home estimate already the
    // higher, "Хозяева" changes nothing.
    QTest::mouseClick(form->RadioGroup1->Button(0), Qt::LeftButton);
    ASSERT_EQ(form->RadioGroup1->ItemIndex(), 0);
    Compute();
    EXPECT_EQ(Lines(form->Memo2).value(0), "3 : 0   (2.843 : 0.394)");

    // Switching the opinion off again forgets it at the next press.
    QTest::mouseClick(form->vekCheckBox1, Qt::LeftButton);
    Compute();
    EXPECT_EQ(Lines(form->Memo2).value(0), "3 : 0   (2.843 : 0.394)");
    EXPECT_EQ(Lines(form->Memo3).value(0), "2 : 0   (2.302 : 0.322)");
}

TEST_F(Form1ForecastTest, AllFieldsEmptyGiveBothErrorReports) {
    Compute();
    EXPECT_EQ(Lines(form->Memo2), kErrorReport);
    EXPECT_EQ(Lines(form->Memo3), kErrorReport);
}

TEST_F(Form1ForecastTest, OneBadGridFieldFailsOnlyTheLastFivePane) {
    TypeExamples();
    // Edit36 (away team, game 3, opponent's goals) gets a trailing blank.
    QTest::keyClick(form->Edit36, Qt::Key_Space);
    Compute();
    EXPECT_EQ(Lines(form->Memo2), ToQStringList(test::kSeasonReportAB));
    EXPECT_EQ(Lines(form->Memo3), kErrorReport);

    // Putting it right brings the last-five report back on the next press.
    QTest::keyClick(form->Edit36, Qt::Key_Backspace);
    Compute();
    EXPECT_EQ(Lines(form->Memo3).value(0), "2 : 0   (2.302 : 0.322)");
}

TEST_F(Form1ForecastTest, PanesChangeOnlyWhenPressedAndAreReplacedNotAppended) {
    TypeExamples();
    Compute();
    const QString season = form->Memo2->toPlainText();
    const QString lastFive = form->Memo3->toPlainText();

    // A changed field or opinion is not taken until the next press.
    QTest::keyClick(form->Edit9, Qt::Key_Backspace);
    QTest::mouseClick(form->vekCheckBox1, Qt::LeftButton);
    EXPECT_EQ(form->Memo2->toPlainText(), season);
    EXPECT_EQ(form->Memo3->toPlainText(), lastFive);

    QTest::keyClicks(form->Edit9, "8");  // back to 18
    QTest::mouseClick(form->vekCheckBox1, Qt::LeftButton);
    Compute();
    Compute();
    EXPECT_EQ(form->Memo2->toPlainText(), season);
    EXPECT_EQ(form->Memo3->toPlainText(), lastFive);
    EXPECT_EQ(form->Memo2->document()->blockCount(), 6);
    EXPECT_EQ(form->Memo3->document()->blockCount(), 6);

    // An error report replaces a forecast report as a whole, and back.
    form->Edit1->clear();
    Compute();
    EXPECT_EQ(Lines(form->Memo2), kErrorReport);
    QTest::keyClicks(form->Edit1, "10");
    Compute();
    EXPECT_EQ(form->Memo2->toPlainText(), season);
}

TEST_F(Form1ForecastTest, TypingIntoAPaneChangesNothingButItsTextCanBeCopied) {
    TypeExamples();
    Compute();
    const QString before = form->Memo2->toPlainText();

    QTest::mouseClick(form->Memo2->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(Focused(), form->Memo2);
    QTest::keyClicks(form->Memo2, "12abc");
    for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return})
        QTest::keyClick(form->Memo2, key);
    QApplication::clipboard()->setText("pasted");
    QTest::keyClick(form->Memo2, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(form->Memo2, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(form->Memo2->toPlainText(), before);

    QTest::keyClick(form->Memo2, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form->Memo2, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), before);

    // The caret moves and selects by keyboard.
    QTest::keyClick(form->Memo2, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(form->Memo2, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(form->Memo2->textCursor().selectedText(), "3");
}

// How the platform tells the window that the user changed the regional
// settings: on Windows the settings-change broadcast, WM_SETTINGCHANGE,
// handed to the window as the windows platform hands it on (the offscreen
// platform sends none); elsewhere Qt's application-wide LocaleChange.
void AnnounceSettingsChange(QWidget& window) {
#ifdef Q_OS_WIN
    MSG message = {};
    message.message = WM_SETTINGCHANGE;
    message.lParam = reinterpret_cast<LPARAM>(L"intl");
    qintptr result = 0;
    QWindowSystemInterface::handleNativeEvent(window.windowHandle(), "windows_generic_MSG",
                                              &message, &result);
#else
    (void)window;
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(QApplication::instance(), &change);
#endif
}

// A source of the locale's decimal point that the test can change while
// the window runs, as the user would in the system settings.
TEST_F(Form1ForecastTest, LocaleChangeTakesTheNewSeparatorForLaterPressesOnly) {
    auto decimalPoint = std::make_shared<QString>(".");
    Open([decimalPoint] { return *decimalPoint; });
    TypeExamples();
    Compute();
    const QString lastFiveBefore = form->Memo3->toPlainText();

    *decimalPoint = ",";
    Compute();
    EXPECT_EQ(Lines(form->Memo2).value(0), "3 : 0   (2.843 : 0.394)")
        << "the locale is read again only when the platform announces a change";
    AnnounceSettingsChange(*form);
    EXPECT_EQ(form->Memo3->toPlainText(), lastFiveBefore) << "earlier texts stay";

    Compute();
    EXPECT_EQ(Lines(form->Memo2), Report("3 : 0   (2,843 : 0,394)", "2", "1,2", "67", "40"));
    EXPECT_EQ(Lines(form->Memo3).value(0), "2 : 0   (2,302 : 0,322)");

    // A decimal point of more than one character falls back to the point.
    *decimalPoint = "<>";
    AnnounceSettingsChange(*form);
    Compute();
    EXPECT_EQ(Lines(form->Memo3).value(2), ReportLine(test::kPointsHomeLabel, "1.6"));
}

}  // namespace
}  // namespace skorvik
