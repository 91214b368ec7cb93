#include "forecast/forecast.h"

#include <string>

#include <gtest/gtest.h>

#include "test_support/fixed_texts.h"
#include "test_support/table_case.h"

namespace skorvik {
namespace {

using test::PrintTo;

using test::ForecastReportLines;
using test::kErrorReport;
using test::LastFiveEdits;
using test::SeasonEdits;

// games, wins, draws, losses, goals scored, goals conceded as typed
using SeasonRow = test::SeasonRecordTexts;

const SeasonRow& kRowA = test::kSeasonRecordA;
const SeasonRow& kRowB = test::kSeasonRecordB;
const SeasonRow kRowSame{"10", "5", "3", "2", "15", "10"};
const SeasonRow kRowBNoGoals{"10", "3", "3", "4", "0", "15"};

struct SeasonCase {
    const char* name;
    SeasonRow home;
    SeasonRow away;
    Opinion opinion;
    std::string separator;
    Report expected;
};

class SeasonForecasts : public ::testing::TestWithParam<SeasonCase> {};

TEST_P(SeasonForecasts, ReplaceThePaneWith) {
    const SeasonCase& row = GetParam();
    EXPECT_EQ(SeasonForecast(SeasonEdits(row.home, row.away), row.opinion, row.separator),
              row.expected);
}

const Report& kAOverB = test::kSeasonReportAB;
const Report kBOverA = ForecastReportLines("1 : 2   (0.794 : 2.443)", "1.2", "2", "40", "67");
const Report kSame = ForecastReportLines("1 : 1   (1.450 : 1.050)", "1.8", "1.8", "60", "60");

INSTANTIATE_TEST_SUITE_P(
    Reports, SeasonForecasts,
    ::testing::Values(
        SeasonCase{"AHomeNoOpinion", kRowA, kRowB, Opinion::None, ".", kAOverB},
        SeasonCase{"AHomeAwayStrongerRaisesLowerAway", kRowA, kRowB, Opinion::AwayStronger, ".",
                   ForecastReportLines("3 : 0   (2.843 : 0.457)", "2", "1.2", "67", "40")},
        SeasonCase{"AHomeHomeStrongerChangesNothing", kRowA, kRowB, Opinion::HomeStronger, ".",
                   kAOverB},
        SeasonCase{"AHomeLevelChangesNothing", kRowA, kRowB, Opinion::Level, ".", kAOverB},
        SeasonCase{"BHomeNoOpinion", kRowB, kRowA, Opinion::None, ".", kBOverA},
        SeasonCase{"BHomeAwayStrongerChangesNothing", kRowB, kRowA, Opinion::AwayStronger, ".",
                   kBOverA},
        SeasonCase{"BHomeHomeStronger", kRowB, kRowA, Opinion::HomeStronger, ".",
                   ForecastReportLines("1 : 2   (0.945 : 2.443)", "1.2", "2", "40", "67")},
        SeasonCase{"BHomeLevel", kRowB, kRowA, Opinion::Level, ".",
                   ForecastReportLines("1 : 2   (0.905 : 2.443)", "1.2", "2", "40", "67")},
        SeasonCase{"IdenticalRecordsNoOpinion", kRowSame, kRowSame, Opinion::None, ".", kSame},
        SeasonCase{"IdenticalRecordsHomeStronger", kRowSame, kRowSame, Opinion::HomeStronger, ".",
                   kSame},
        SeasonCase{"IdenticalRecordsLevel", kRowSame, kRowSame, Opinion::Level, ".", kSame},
        SeasonCase{"IdenticalRecordsAwayStronger", kRowSame, kRowSame, Opinion::AwayStronger, ".",
                   ForecastReportLines("1 : 1   (1.450 : 1.218)", "1.8", "1.8", "60", "60")},
        SeasonCase{"AwayWithoutGoalsShowsNegativeEstimate", kRowA, kRowBNoGoals, Opinion::None, ".",
                   ForecastReportLines("4 : 0   (3.900 : -0.200)", "2", "1.2", "67", "40")},
        SeasonCase{"WinChanceOfTwoHundred",
                   {"5", "10", "0", "0", "5", "5"},
                   kRowB,
                   Opinion::None,
                   ".",
                   ForecastReportLines("2 : 1   (1.589 : 0.778)", "6", "1.2", "200", "40")},
        SeasonCase{"CommaSeparator", kRowA, kRowB, Opinion::None, ",",
                   ForecastReportLines("3 : 0   (2,843 : 0,394)", "2", "1,2", "67", "40")},
        SeasonCase{"MultiByteSeparator", kRowA, kRowB, Opinion::None, "\xD9\xAB",
                   ForecastReportLines("3 : 0   (2\xD9\xAB"
                                       "843 : 0\xD9\xAB"
                                       "394)",
                                       "2",
                                       "1\xD9\xAB"
                                       "2",
                                       "67", "40")},
        SeasonCase{"SeparatorOfTwoCharactersGivesPoint", kRowA, kRowB, Opinion::None, ",,",
                   kAOverB},
        SeasonCase{"EmptySeparatorGivesPoint", kRowA, kRowB, Opinion::None, "", kAOverB},
        SeasonCase{"BlanksSignsAndHexAreRead",
                   {"$A", "   6", "+2", "0x2", "0018", "X9"},
                   kRowB,
                   Opinion::None,
                   ".",
                   kAOverB},
        // 32-bit arithmetic would wrap these; the report shows them in full.
        SeasonCase{
            "ShownScorePast32Bits",
            {"1", "0", "0", "0", "2147483647", "1"},
            {"1", "0", "0", "0", "1", "2"},
            Opinion::None,
            ".",
            ForecastReportLines("4294967294 : 0   (4294967294.200 : -0.200)", "0", "0", "0", "0")},
        SeasonCase{"PointsPast32Bits",
                   {"1", "2147483647", "2147483647", "0", "1", "1"},
                   kRowA,
                   Opinion::None,
                   ".",
                   ForecastReportLines("1 : 2   (0.833 : 1.667)", "8589934588", "2", "286331152933",
                                       "67")}),
    test::CaseName());

INSTANTIATE_TEST_SUITE_P(Errors, SeasonForecasts,
                         ::testing::Values(SeasonCase{"EmptyLossesFieldAlthoughUnused",
                                                      {"10", "6", "2", "", "18", "9"},
                                                      kRowB,
                                                      Opinion::None,
                                                      ".",
                                                      kErrorReport},
                                           SeasonCase{"LetterInAwayLosses",
                                                      kRowA,
                                                      {"10", "3", "3", "4a", "12", "15"},
                                                      Opinion::None,
                                                      ".",
                                                      kErrorReport},
                                           SeasonCase{"DecimalCommaInGoals",
                                                      kRowA,
                                                      {"10", "3", "3", "4", "12,5", "15"},
                                                      Opinion::None,
                                                      ".",
                                                      kErrorReport},
                                           SeasonCase{"FullWidthDigitInLastField",
                                                      kRowA,
                                                      {"10", "3", "3", "4", "12", "1\xEF\xBC\x95"},
                                                      Opinion::None,
                                                      ".",
                                                      kErrorReport},
                                           SeasonCase{"OutOfRangeGames",
                                                      {"2147483648", "6", "2", "2", "18", "9"},
                                                      kRowB,
                                                      Opinion::None,
                                                      ".",
                                                      kErrorReport},
                                           SeasonCase{"HomeGamesZero",
                                                      {"0", "6", "2", "2", "18", "9"},
                                                      kRowB,
                                                      Opinion::None,
                                                      ".",
                                                      kErrorReport},
                                           SeasonCase{"AwayGamesZero",
                                                      kRowA,
                                                      {"0", "3", "3", "4", "12", "15"},
                                                      Opinion::AwayStronger,
                                                      ".",
                                                      kErrorReport},
                                           SeasonCase{"NoGoalsScoredByEither",
                                                      {"10", "6", "2", "2", "0", "9"},
                                                      kRowBNoGoals,
                                                      Opinion::None,
                                                      ".",
                                                      kErrorReport},
                                           SeasonCase{"EstimatePast64Bits",
                                                      {"19", "0", "0", "0", "4041", "3615"},
                                                      {"17", "0", "0", "0", "1347", "-1205"},
                                                      Opinion::None,
                                                      ".",
                                                      kErrorReport}),
                         test::CaseName());

// A team's five (own, opponent's) score pairs as typed.
using Grid = test::LastFiveTexts;

const Grid& kHomeGrid = test::kLastFiveHome;
const Grid& kAwayGrid = test::kLastFiveAway;
const Grid kFiveWins{{{"1", "0"}, {"1", "0"}, {"1", "0"}, {"1", "0"}, {"1", "0"}}};
const Grid kFiveDraws{{{"1", "1"}, {"1", "1"}, {"1", "1"}, {"1", "1"}, {"1", "1"}}};
const Grid kFiveLosses{{{"0", "1"}, {"0", "1"}, {"0", "1"}, {"0", "1"}, {"0", "1"}}};
const Grid kAllZero{{{"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}}};

struct LastFiveCase {
    const char* name;
    Grid home;
    Grid away;
    Opinion opinion;
    Report expected;
};

class LastFiveForecasts : public ::testing::TestWithParam<LastFiveCase> {};

TEST_P(LastFiveForecasts, ReplaceThePaneWith) {
    const LastFiveCase& row = GetParam();
    EXPECT_EQ(LastFiveForecast(LastFiveEdits(row.home, row.away), row.opinion, "."), row.expected);
}

const Report& kGrids = test::kLastFiveReport;

Grid WithText(Grid grid, std::size_t game, bool own, std::string text) {
    (own ? grid[game].first : grid[game].second) = std::move(text);
    return grid;
}

INSTANTIATE_TEST_SUITE_P(
    Reports, LastFiveForecasts,
    ::testing::Values(
        LastFiveCase{"GridsNoOpinion", kHomeGrid, kAwayGrid, Opinion::None, kGrids},
        LastFiveCase{"GridsAwayStrongerUsesFactor118", kHomeGrid, kAwayGrid, Opinion::AwayStronger,
                     ForecastReportLines("2 : 0   (2.302 : 0.380)", "1.6", "0.8", "53", "27")},
        LastFiveCase{"GridsHomeStrongerChangesNothing", kHomeGrid, kAwayGrid, Opinion::HomeStronger,
                     kGrids},
        LastFiveCase{"GridsLevelChangesNothing", kHomeGrid, kAwayGrid, Opinion::Level, kGrids},
        LastFiveCase{"FiveWinsAgainstFiveDraws", kFiveWins, kFiveDraws, Opinion::None,
                     ForecastReportLines("2 : 0   (2.200 : -0.200)", "3", "1", "100", "33")},
        LastFiveCase{"FiveLossesAgainstFiveWins", kFiveLosses, kFiveWins, Opinion::None,
                     ForecastReportLines("0 : 2   (0.200 : 1.800)", "0", "3", "0", "100")},
        // The five own goals add up to 10737418235, past 32 bits.
        LastFiveCase{"GoalSumsPast32Bits",
                     {{{"2147483647", "0"},
                       {"2147483647", "0"},
                       {"2147483647", "0"},
                       {"2147483647", "0"},
                       {"2147483647", "0"}}},
                     kFiveDraws,
                     Opinion::None,
                     ForecastReportLines("2147483648 : 0   (2147483648.200 : -0.200)", "3", "1",
                                         "100", "33")}),
    test::CaseName());

INSTANTIATE_TEST_SUITE_P(
    Errors, LastFiveForecasts,
    ::testing::Values(
        LastFiveCase{"AllTwentyZero", kAllZero, kAllZero, Opinion::None, kErrorReport},
        LastFiveCase{"OneEmptyField", kHomeGrid, WithText(kAwayGrid, 4, false, ""), Opinion::None,
                     kErrorReport},
        LastFiveCase{"TrailingBlank", WithText(kHomeGrid, 0, true, "2 "), kAwayGrid, Opinion::None,
                     kErrorReport},
        LastFiveCase{"NoBreakSpaceBeforeDigit",
                     WithText(kHomeGrid, 2, false,
                              "\xC2\xA0"
                              "1"),
                     kAwayGrid, Opinion::None, kErrorReport},
        LastFiveCase{"NoGoalsByEither", kAllZero, kFiveLosses, Opinion::Level, kErrorReport}),
    test::CaseName());

struct OpinionCase {
    const char* name;
    bool checked;
    int itemIndex;
    Opinion expected;
};

class OpinionSetting : public ::testing::TestWithParam<OpinionCase> {};

TEST_P(OpinionSetting, ComesFromSwitchAndRadioGroup) {
    EXPECT_EQ(OpinionFrom(GetParam().checked, GetParam().itemIndex), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, OpinionSetting,
                         ::testing::Values(OpinionCase{"SwitchOffIgnoresItem", false, 1,
                                                       Opinion::None},
                                           OpinionCase{"HomeItem", true, 0, Opinion::HomeStronger},
                                           OpinionCase{"AwayItem", true, 1, Opinion::AwayStronger},
                                           OpinionCase{"LevelItem", true, 2, Opinion::Level},
                                           OpinionCase{"NoItemSelected", true, -1, Opinion::None},
                                           OpinionCase{"IndexPastItems", true, 3, Opinion::None}),
                         test::CaseName());

}  // namespace
}  // namespace skorvik
