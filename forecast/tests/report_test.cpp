/*
 * Pins the text that ForecastReport builds from a Forecast and a decimal separator. The label test
 * checks the column layout, and the others compare the first line or the whole report with
 * expected text. Fields a test leaves unset count as zero, which is why the last test expects a
 * score line of zeros.
 */
#include "forecast/report.h"

#include <string>

#include <gtest/gtest.h>

#include "test_support/fixed_texts.h"

namespace skorvik {
namespace {

std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (const char byte : utf8) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so skipping them counts a two-byte
        // letter once.
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++count;
    }
    return count;
}

TEST(ForecastReport, LabelsAreTwentyEightCharactersSoValuesStartInColumn29) {
    const Report report = ForecastReport(Forecast{}, ".");
    ASSERT_EQ(report.size(), 6u);
    const std::string_view labels[] = {test::kPointsHomeLabel, test::kAwayLabel,
                                       test::kChanceHomeLabel, test::kAwayLabel};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(CharacterCount(labels[i]), 28u) << labels[i];
        // substr counts bytes, hence the label's byte size rather than 28.
        EXPECT_EQ(report[2 + i].substr(0, labels[i].size()), labels[i]) << report[2 + i];
    }
}

TEST(ForecastReport, WritesEveryValueByItsRule) {
    Forecast forecast;
    // 2.0625 is exact in binary, a true tie at three decimals, and must give 2,063. The tiny
    // negative estimate must print as 0,000 without a minus sign.
    forecast.homeEstimate = 2.0625;
    forecast.awayEstimate = -0.0004;
    forecast.shownHomeScore = 2;
    forecast.shownAwayScore = 0;
    forecast.homePointsPerGame = 5.0 / 3.0;
    forecast.awayPointsPerGame = 0.8;
    forecast.homeWinChance = 56;
    forecast.awayWinChance = 0;
    EXPECT_EQ(
        ForecastReport(forecast, ","),
        test::ForecastReportLines("2 : 0   (2,063 : 0,000)", "1,66666666666667", "0,8", "56", "0"));
}

TEST(ForecastReport, ShownScoreIsTheFullMagnitudeOfThe64BitRounding) {
    Forecast forecast;
    forecast.homeEstimate = -9223372036854775808.0;
    forecast.shownHomeScore = 9223372036854775808u;
    forecast.shownAwayScore = 4294967294u;
    EXPECT_EQ(ForecastReport(forecast, ".").front(),
              "9223372036854775808 : 4294967294   (-9.22337203685478E18 : 0.000)");
}

// Points per game and win chances are doubles written by their rule: nothing
// on the way to the text cuts them to 32 bits. The home values are what one
// game of 2147483647 wins and as many draws gives.
TEST(ForecastReport, PointsAndChancesPast32BitsAreWrittenInFull) {
    Forecast forecast;
    // Three points a win and one a draw: 4 x 2147483647 = 8589934588.
    forecast.homePointsPerGame = 8589934588.0;
    forecast.awayPointsPerGame = 4294967296.0;
    forecast.homeWinChance = 286331152933.0;
    forecast.awayWinChance = 2147483648.0;
    EXPECT_EQ(ForecastReport(forecast, "."),
              test::ForecastReportLines("0 : 0   (0.000 : 0.000)", "8589934588", "4294967296",
                                        "286331152933", "2147483648"));
}

}  // namespace
}  // namespace skorvik
