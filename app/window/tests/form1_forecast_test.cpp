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

class Form1ForecastTest : public Form1Test {
protected:
    // Types both examples from Edit1 on, leaving the focus on Memo2.
    void TypeExamples() {
        ASSERT_EQ(Focused(), Find<TEdit>(*form, "Edit1"));
        for (const QString& text : kSeasonInTabOrder) TypeAndTab(text);
        ASSERT_EQ(Focused(), Find<TButton>(*form, "Button1"));
        Press(Qt::Key_Tab);
        for (const QString& text : kLastFiveInTabOrder) TypeAndTab(text);
        ASSERT_EQ(Focused(), Find<TMemo>(*form, "Memo2"));
    }

    void Compute() { QTest::mouseClick(Find<TButton>(*form, "Button1"), Qt::LeftButton); }
};

TEST_F(Form1ForecastTest, ExamplesFillBothPanesWithoutOpinion) {
    TypeExamples();
    Compute();
    EXPECT_EQ(Lines(Find<TMemo>(*form, "Memo2")), ToQStringList(test::kSeasonReportAB));
    EXPECT_EQ(Lines(Find<TMemo>(*form, "Memo3")), ToQStringList(test::kLastFiveReport));
}

TEST_F(Form1ForecastTest, AwayStrongerOpinionUsesEachForecastsOwnFactor) {
    TypeExamples();
    QTest::mouseClick(Find<TvekCheckBox>(*form, "vekCheckBox1"), Qt::LeftButton);
    ASSERT_TRUE(Find<TvekCheckBox>(*form, "vekCheckBox1")->Checked());
    QRadioButton* away = Find<TRadioGroup>(*form, "RadioGroup1")->Button(1);
    QTest::mouseClick(away, Qt::LeftButton);
    ASSERT_EQ(Find<TRadioGroup>(*form, "RadioGroup1")->ItemIndex(), 1);
    Compute();
    // 0.394... x 1.16 in the season pane, 0.321... x 1.18 in the last-five pane.
    EXPECT_EQ(Lines(Find<TMemo>(*form, "Memo2")).value(0),
              FirstLine(test::kSeasonReportAwayStronger));
    EXPECT_EQ(Lines(Find<TMemo>(*form, "Memo3")).value(0),
              FirstLine(test::kLastFiveReportAwayStronger));

    // The item chosen is the one passed on: with the home estimate already the
    // higher, "Хозяева" changes nothing.
    QTest::mouseClick(Find<TRadioGroup>(*form, "RadioGroup1")->Button(0), Qt::LeftButton);
    ASSERT_EQ(Find<TRadioGroup>(*form, "RadioGroup1")->ItemIndex(), 0);
    Compute();
    EXPECT_EQ(Lines(Find<TMemo>(*form, "Memo2")).value(0), FirstLine(test::kSeasonReportAB));

    // Switching the opinion off again forgets it at the next press.
    QTest::mouseClick(Find<TvekCheckBox>(*form, "vekCheckBox1"), Qt::LeftButton);
    Compute();
    EXPECT_EQ(Lines(Find<TMemo>(*form, "Memo2")).value(0), FirstLine(test::kSeasonReportAB));
    EXPECT_EQ(Lines(Find<TMemo>(*form, "Memo3")).value(0), FirstLine(test::kLastFiveReport));
}

TEST_F(Form1ForecastTest, AllFieldsEmptyGiveBothErrorReports) {
    Compute();
    EXPECT_EQ(Lines(Find<TMemo>(*form, "Memo2")), kErrorReport);
    EXPECT_EQ(Lines(Find<TMemo>(*form, "Memo3")), kErrorReport);
}

TEST_F(Form1ForecastTest, OneBadGridFieldFailsOnlyTheLastFivePane) {
    TypeExamples();
    // Edit36 (away team, game 3, opponent's goals) gets a trailing blank.
    QTest::keyClick(Find<TEdit>(*form, "Edit36"), Qt::Key_Space);
    Compute();
    EXPECT_EQ(Lines(Find<TMemo>(*form, "Memo2")), ToQStringList(test::kSeasonReportAB));
    EXPECT_EQ(Lines(Find<TMemo>(*form, "Memo3")), kErrorReport);

    // Putting it right brings the last-five report back on the next press.
    QTest::keyClick(Find<TEdit>(*form, "Edit36"), Qt::Key_Backspace);
    Compute();
    EXPECT_EQ(Lines(Find<TMemo>(*form, "Memo3")).value(0), FirstLine(test::kLastFiveReport));
}

TEST_F(Form1ForecastTest, PanesChangeOnlyWhenPressedAndAreReplacedNotAppended) {
    TypeExamples();
    Compute();
    const QString season = Find<TMemo>(*form, "Memo2")->toPlainText();
    const QString lastFive = Find<TMemo>(*form, "Memo3")->toPlainText();

    // A changed field or opinion is not taken until the next press.
    QTest::keyClick(Find<TEdit>(*form, "Edit9"), Qt::Key_Backspace);
    QTest::mouseClick(Find<TvekCheckBox>(*form, "vekCheckBox1"), Qt::LeftButton);
    EXPECT_EQ(Find<TMemo>(*form, "Memo2")->toPlainText(), season);
    EXPECT_EQ(Find<TMemo>(*form, "Memo3")->toPlainText(), lastFive);

    QTest::keyClicks(Find<TEdit>(*form, "Edit9"), "8");  // back to 18
    QTest::mouseClick(Find<TvekCheckBox>(*form, "vekCheckBox1"), Qt::LeftButton);
    Compute();
    Compute();
    EXPECT_EQ(Find<TMemo>(*form, "Memo2")->toPlainText(), season);
    EXPECT_EQ(Find<TMemo>(*form, "Memo3")->toPlainText(), lastFive);
    EXPECT_EQ(Find<TMemo>(*form, "Memo2")->document()->blockCount(), 6);
    EXPECT_EQ(Find<TMemo>(*form, "Memo3")->document()->blockCount(), 6);

    // An error report replaces a forecast report as a whole, and back.
    Find<TEdit>(*form, "Edit1")->clear();
    Compute();
    EXPECT_EQ(Lines(Find<TMemo>(*form, "Memo2")), kErrorReport);
    QTest::keyClicks(Find<TEdit>(*form, "Edit1"), "10");
    Compute();
    EXPECT_EQ(Find<TMemo>(*form, "Memo2")->toPlainText(), season);
}

TEST_F(Form1ForecastTest, TypingIntoAPaneChangesNothingButItsTextCanBeCopied) {
    TypeExamples();
    Compute();
    const QString before = Find<TMemo>(*form, "Memo2")->toPlainText();

    QTest::mouseClick(Find<TMemo>(*form, "Memo2")->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(Focused(), Find<TMemo>(*form, "Memo2"));
    QTest::keyClicks(Find<TMemo>(*form, "Memo2"), "12abc");
    for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return})
        QTest::keyClick(Find<TMemo>(*form, "Memo2"), key);
    QApplication::clipboard()->setText("pasted");
    QTest::keyClick(Find<TMemo>(*form, "Memo2"), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(Find<TMemo>(*form, "Memo2"), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Find<TMemo>(*form, "Memo2")->toPlainText(), before);

    QTest::keyClick(Find<TMemo>(*form, "Memo2"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Find<TMemo>(*form, "Memo2"), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), before);

    // The caret moves and selects by keyboard.
    QTest::keyClick(Find<TMemo>(*form, "Memo2"), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(Find<TMemo>(*form, "Memo2"), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Find<TMemo>(*form, "Memo2")->textCursor().selectedText(), "3");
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
    const QString lastFiveBefore = Find<TMemo>(*form, "Memo3")->toPlainText();

    *decimalPoint = ",";
    Compute();
    EXPECT_EQ(Lines(Find<TMemo>(*form, "Memo2")).value(0), FirstLine(test::kSeasonReportAB))
        << "the locale is read again only when the platform announces a change";
    AnnounceSettingsChange(*form);
    EXPECT_EQ(Find<TMemo>(*form, "Memo3")->toPlainText(), lastFiveBefore) << "earlier texts stay";

    Compute();
    EXPECT_EQ(Lines(Find<TMemo>(*form, "Memo2")), ToQStringList(test::kSeasonReportABComma));
    EXPECT_EQ(Lines(Find<TMemo>(*form, "Memo3")).value(0), FirstLine(test::kLastFiveReportComma));

    // A decimal point of more than one character falls back to the point.
    *decimalPoint = "<>";
    AnnounceSettingsChange(*form);
    Compute();
    EXPECT_EQ(Lines(Find<TMemo>(*form, "Memo3")).value(2),
              ReportLine(test::kPointsHomeLabel, "1.6"));
}

}  // namespace
}  // namespace skorvik
