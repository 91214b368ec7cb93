#include "forecast/report.h"

#include <gtest/gtest.h>

#include <string>

namespace skorvik {
namespace {

std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (const char byte : utf8) {
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++count;
    }
    return count;
}

TEST(ForecastReport, LabelsAreTwentyEightCharactersSoValuesStartInColumn29) {
    for (const std::string_view label : {kPointsHomeLabel, kAwayLabel, kChanceHomeLabel}) {
        EXPECT_EQ(CharacterCount(label), 28u) << label;
    }
}

TEST(ForecastReport, WritesEveryValueByItsRule) {
    Forecast forecast;
    forecast.homeEstimate = 2.0625;
    forecast.awayEstimate = -0.0004;
    forecast.shownHomeScore = 2;
    forecast.shownAwayScore = 0;
    forecast.homePointsPerGame = 5.0 / 3.0;
    forecast.awayPointsPerGame = 0.8;
    forecast.homeWinChance = 56;
    forecast.awayWinChance = 0;
    const Report expected{
        "2 : 0   (2,063 : 0,000)",
        "",
        "Очки за игру       хозяева: 1,66666666666667",
        "                     гости: 0,8",
        "Шанс на победу     хозяева: 56%",
        "                     гости: 0%",
    };
    EXPECT_EQ(ForecastReport(forecast, ","), expected);
}

TEST(ForecastReport, ShownScoreIsTheFullMagnitudeOfThe64BitRounding) {
    Forecast forecast;
    forecast.homeEstimate = -9223372036854775808.0;
    forecast.shownHomeScore = 9223372036854775808u;
    forecast.shownAwayScore = 4294967294u;
    EXPECT_EQ(ForecastReport(forecast, ".").front(),
              "9223372036854775808 : 4294967294   (-9.22337203685478E18 : 0.000)");
}

TEST(ErrorReport, IsThreeFixedLines) {
    const Report expected{
        "Не все поля корректно заполнены!",
        "",
        "Должны быть только целые числа без запятых, пробелов и букв!",
    };
    EXPECT_EQ(ErrorReport(), expected);
}

}  // namespace
}  // namespace skorvik
