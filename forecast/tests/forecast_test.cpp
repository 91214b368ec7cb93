/*
 * Runs the two forecasts from typed field texts to finished report lines, so that reading, model,
 * rounding and layout are checked together. One set of tables drives the season record and another
 * the last five games; good and bad input share one comparison, since a failure comes back as a
 * report too. Those tables keep the opinion at None, and separate tests cover its effect and how
 * it is chosen from a switch and an item index.
 */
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
// Equal records leave only the venue to tell the sides apart: kSame expects 1.450 at home against
// 1.050 away.
const SeasonRow kRowSame{"10", "5", "3", "2", "15", "10"};
// Without goals the away estimate falls below zero: -0.200 is printed as it is, while the shown
// score is 0.
const SeasonRow kRowBNoGoals{"10", "3", "3", "4", "0", "15"};

struct SeasonCase {
    const char* name;
    SeasonRow home;
    SeasonRow away;
    std::string separator;
    Report expected;
};

class SeasonForecasts : public ::testing::TestWithParam<SeasonCase> {};

TEST_P(SeasonForecasts, ReplaceThePaneWith) {
    const SeasonCase& row = GetParam();
    EXPECT_EQ(SeasonForecast(SeasonEdits(row.home, row.away), Opinion::None, row.separator),
              row.expected);
}

const Report& kAOverB = test::kSeasonReportAB;
const Report kBOverA = ForecastReportLines("1 : 2   (0.794 : 2.443)", "1.2", "2", "40", "67");
const Report kSame = ForecastReportLines("1 : 1   (1.450 : 1.050)", "1.8", "1.8", "60", "60");

// The win chance is points per game over 3: 6 wins and 2 draws in 10 games give 20 / 10 = 2 and
// 67%. Wins are not held against games, so 10 wins in 5 games give 6 points and 200%. A separator
// is measured in characters, not bytes: the two-byte one is used, while two commas or an empty
// text fall back to a point. Its literals are split because a hex escape would swallow the digits
// after it.
INSTANTIATE_TEST_SUITE_P(
    Reports, SeasonForecasts,
    ::testing::Values(
        SeasonCase{"AHomeNoOpinion", kRowA, kRowB, ".", kAOverB},
        SeasonCase{"BHomeNoOpinion", kRowB, kRowA, ".", kBOverA},
        SeasonCase{"IdenticalRecordsNoOpinion", kRowSame, kRowSame, ".", kSame},
        SeasonCase{"AwayWithoutGoalsShowsNegativeEstimate", kRowA, kRowBNoGoals, ".",
                   ForecastReportLines("4 : 0   (3.900 : -0.200)", "2", "1.2", "67", "40")},
        SeasonCase{"WinChanceOfTwoHundred",
                   {"5", "10", "0", "0", "5", "5"},
                   kRowB,
                   ".",
                   ForecastReportLines("2 : 1   (1.589 : 0.778)", "6", "1.2", "200", "40")},
        SeasonCase{"CommaSeparator", kRowA, kRowB, ",", test::kSeasonReportABComma},
        SeasonCase{"MultiByteSeparator", kRowA, kRowB, "\xD9\xAB",
                   ForecastReportLines("3 : 0   (2\xD9\xAB"
                                       "843 : 0\xD9\xAB"
                                       "394)",
                                       "2",
                                       "1\xD9\xAB"
                                       "2",
                                       "67", "40")},
        SeasonCase{"SeparatorOfTwoCharactersGivesPoint", kRowA, kRowB, ",,", kAOverB},
        SeasonCase{"EmptySeparatorGivesPoint", kRowA, kRowB, "", kAOverB},
        SeasonCase{"BlanksSignsAndHexAreRead",
                   {"$A", "   6", "+2", "0x2", "0018", "X9"},
                   kRowB,
                   ".",
                   kAOverB}),
    test::CaseName());

// The error report, for a field the reading rejects (the unused losses too; a
// value past 32 bits is out of its range, not read wider) and for a fault of
// the model: home games 0 divide by zero.
INSTANTIATE_TEST_SUITE_P(
    Errors, SeasonForecasts,
    ::testing::Values(
        SeasonCase{"EmptyLossesFieldAlthoughUnused",
                   {"10", "6", "2", "", "18", "9"},
                   kRowB,
                   ".",
                   kErrorReport},
        SeasonCase{
            "LetterInAwayLosses", kRowA, {"10", "3", "3", "4a", "12", "15"}, ".", kErrorReport},
        SeasonCase{
            "DecimalCommaInGoals", kRowA, {"10", "3", "3", "4", "12,5", "15"}, ".", kErrorReport},
        SeasonCase{"FullWidthDigitInLastField",
                   kRowA,
                   {"10", "3", "3", "4", "12", "1\xEF\xBC\x95"},
                   ".",
                   kErrorReport},
        SeasonCase{
            "OutOfRangeGames", {"2147483648", "6", "2", "2", "18", "9"}, kRowB, ".", kErrorReport},
        SeasonCase{"HomeGamesZero", {"0", "6", "2", "2", "18", "9"}, kRowB, ".", kErrorReport}),
    test::CaseName());

// A team's five (own, opponent's) score pairs as typed.
using Grid = test::LastFiveTexts;

const Grid& kHomeGrid = test::kLastFiveHome;
const Grid& kAwayGrid = test::kLastFiveAway;
const Grid kFiveWins{{{"1", "0"}, {"1", "0"}, {"1", "0"}, {"1", "0"}, {"1", "0"}}};
const Grid kFiveDraws{{{"1", "1"}, {"1", "1"}, {"1", "1"}, {"1", "1"}, {"1", "1"}}};
const Grid kFiveLosses{{{"0", "1"}, {"0", "1"}, {"0", "1"}, {"0", "1"}, {"0", "1"}}};

struct LastFiveCase {
    const char* name;
    Grid home;
    Grid away;
    Report expected;
};

class LastFiveForecasts : public ::testing::TestWithParam<LastFiveCase> {};

TEST_P(LastFiveForecasts, ReplaceThePaneWith) {
    const LastFiveCase& row = GetParam();
    EXPECT_EQ(LastFiveForecast(LastFiveEdits(row.home, row.away), Opinion::None, "."),
              row.expected);
}

const Report& kGrids = test::kLastFiveReport;

// The grid is taken by value, so the shared grids stay intact. game counts from 0 and own picks
// the team's own score: 4 with false changes the opponent's score in the fifth game.
Grid WithText(Grid grid, std::size_t game, bool own, std::string text) {
    (own ? grid[game].first : grid[game].second) = std::move(text);
    return grid;
}

// In the last row each own score is 2^31 - 1 and the shown score comes to 2147483648, so that
// number too must be wider than signed 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Reports, LastFiveForecasts,
    ::testing::Values(
        LastFiveCase{"GridsNoOpinion", kHomeGrid, kAwayGrid, kGrids},
        LastFiveCase{"FiveWinsAgainstFiveDraws", kFiveWins, kFiveDraws,
                     ForecastReportLines("2 : 0   (2.200 : -0.200)", "3", "1", "100", "33")},
        LastFiveCase{"FiveLossesAgainstFiveWins", kFiveLosses, kFiveWins,
                     ForecastReportLines("0 : 2   (0.200 : 1.800)", "0", "3", "0", "100")},
        // The five own goals add up to 10737418235, past 32 bits.
        LastFiveCase{"GoalSumsPast32Bits",
                     {{{"2147483647", "0"},
                       {"2147483647", "0"},
                       {"2147483647", "0"},
                       {"2147483647", "0"},
                       {"2147483647", "0"}}},
                     kFiveDraws,
                     ForecastReportLines("2147483648 : 0   (2147483648.200 : -0.200)", "3", "1",
                                         "100", "33")}),
    test::CaseName());

// One bad field among the twenty is enough. Blanks are skipped only before a number: the season
// table reads "   6", but "2 " fails here, and a no-break space does not count as a blank.
INSTANTIATE_TEST_SUITE_P(
    Errors, LastFiveForecasts,
    ::testing::Values(
        LastFiveCase{"OneEmptyField", kHomeGrid, WithText(kAwayGrid, 4, false, ""), kErrorReport},
        LastFiveCase{"TrailingBlank", WithText(kHomeGrid, 0, true, "2 "), kAwayGrid, kErrorReport},
        LastFiveCase{"NoBreakSpaceBeforeDigit",
                     WithText(kHomeGrid, 2, false,
                              "\xC2\xA0"
                              "1"),
                     kAwayGrid, kErrorReport}),
    test::CaseName());

// The opinion reaches the model through both forecasts, each with its own away
// factor. With A at home the away estimate is the lower, so away stronger is
// the one opinion that changes the report: 0.394 x 1.16 by season record,
// 0.322 x 1.18 by the last five games.
TEST(ForecastsWithOpinion, AwayStrongerRaisesTheAwayEstimateByEachForecastsFactor) {
    // The products are about 0.457 and 0.380, both below one half, so the shown away score stays 0
    // and only the estimate can reveal a wrong factor.
    EXPECT_EQ(SeasonForecast(SeasonEdits(kRowA, kRowB), Opinion::AwayStronger, "."),
              test::kSeasonReportAwayStronger);
    EXPECT_EQ(LastFiveForecast(LastFiveEdits(kHomeGrid, kAwayGrid), Opinion::AwayStronger, "."),
              test::kLastFiveReportAwayStronger);
    // The last-five tables above use only the point, so this checks that the separator reaches
    // that report.
    EXPECT_EQ(LastFiveForecast(LastFiveEdits(kHomeGrid, kAwayGrid), Opinion::AwayStronger, ","),
              test::kLastFiveReportAwayStrongerComma);
}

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

// Index 1 would give AwayStronger if the switch were on, so None in the first row shows that the
// switch overrides the item. An index outside 0 to 2, such as -1 or 3, gives None rather than a
// fault.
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
