// Run with the user's locale set to Russian (LC_ALL=ru_RU.UTF-8 from CTest):
// the window takes the locale's decimal comma at start-up.
#include <QLocale>

#include "app/testing/form1_fixture.h"
#include "app/widgets/TButton.h"

namespace skorvik {
namespace {

using CommaLocaleTest = Form1Test;

TEST_F(CommaLocaleTest, ReportsWriteTheLocalesDecimalComma) {
    ASSERT_EQ(QLocale::system().decimalPoint(), ",") << "the test expects a Russian locale";

    for (const QString& text : kSeasonInTabOrder) TypeAndTab(text);
    Press(Qt::Key_Tab);
    for (const QString& text : kLastFiveInTabOrder) TypeAndTab(text);
    QTest::mouseClick(Find<TButton>(*form, "Button1"), Qt::LeftButton);

    EXPECT_EQ(Lines(Find<TMemo>(*form, "Memo2")), ToQStringList(test::kSeasonReportABComma));
    EXPECT_EQ(Lines(Find<TMemo>(*form, "Memo3")).value(0), FirstLine(test::kLastFiveReportComma));
    EXPECT_EQ(Lines(Find<TMemo>(*form, "Memo3")).value(3), ReportLine(test::kAwayLabel, "0,8"));
}

}  // namespace
}  // namespace skorvik
