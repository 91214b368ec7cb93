#pragma once
// The program's fixed texts and its worked example, for every test and fuzz
// check that compares against them. The worked example and the error report
// come from test_support/worked_example.json, which the tests in the other
// languages read too. Lines are UTF-8 without line ends, as a result pane
// holds them.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "test_support/worked_example_data.h"

namespace skorvik::test {

using ReportLines = std::vector<std::string>;

template <std::size_t Count>
ReportLines LinesOf(const std::string_view (&lines)[Count]) {
    return ReportLines(std::begin(lines), std::end(lines));
}

// What a pane shows when a field holds no whole number or a forecast cannot
// be computed.
inline const ReportLines kErrorReport = LinesOf(worked_example::kErrorReport);

// The labels before the values of a forecast report's lines 3 to 6, 28
// characters each, so that the values line up in column 29.
inline constexpr std::string_view kPointsHomeLabel = "Очки за игру       хозяева: ";
inline constexpr std::string_view kAwayLabel = "                     гости: ";
inline constexpr std::string_view kChanceHomeLabel = "Шанс на победу     хозяева: ";

// A forecast report from what varies in it: the score line, then points per
// game and win chances (without the "%") of home and away.
inline ReportLines ForecastReportLines(std::string_view scoreLine, std::string_view homePoints,
                                       std::string_view awayPoints, std::string_view homeChance,
                                       std::string_view awayChance) {
    const auto line = [](std::string_view label, std::string_view value, std::string_view unit) {
        return std::string(label).append(value).append(unit);
    };
    return ReportLines{
        std::string(scoreLine),
        "",
        line(kPointsHomeLabel, homePoints, ""),
        line(kAwayLabel, awayPoints, ""),
        line(kChanceHomeLabel, homeChance, "%"),
        line(kAwayLabel, awayChance, "%"),
    };
}

// One team's season record as typed: games, wins, draws, losses, goals
// scored, goals conceded.
using SeasonRecordTexts = std::array<std::string, 6>;
// One team's last five games as typed: (own goals, opponent's goals) each.
using LastFiveTexts = std::array<std::pair<std::string, std::string>, 5>;

// Edit1..Edit12, in tab order: the home record takes the odd fields, the
// away record the even ones.
inline std::array<std::string, 12> SeasonEdits(const SeasonRecordTexts& home,
                                               const SeasonRecordTexts& away) {
    std::array<std::string, 12> edits;
    for (std::size_t column = 0; column < 6; ++column) {
        edits[2 * column] = home[column];
        edits[2 * column + 1] = away[column];
    }
    return edits;
}

// Edit21..Edit40, in tab order: the home team's five pairs, then the away
// team's.
inline std::array<std::string, 20> LastFiveEdits(const LastFiveTexts& home,
                                                 const LastFiveTexts& away) {
    std::array<std::string, 20> edits;
    for (std::size_t game = 0; game < 5; ++game) {
        edits[2 * game] = home[game].first;
        edits[2 * game + 1] = home[game].second;
        edits[10 + 2 * game] = away[game].first;
        edits[10 + 2 * game + 1] = away[game].second;
    }
    return edits;
}

// One team's texts as the data file holds them.
template <std::size_t Count>
std::array<std::string, Count> TextsOf(const std::string_view (&texts)[Count]) {
    std::array<std::string, Count> result;
    for (std::size_t i = 0; i < Count; ++i) result[i] = std::string(texts[i]);
    return result;
}

inline LastFiveTexts PairsOf(const std::string_view (&games)[5][2]) {
    LastFiveTexts result;
    for (std::size_t i = 0; i < 5; ++i)
        result[i] = {std::string(games[i][0]), std::string(games[i][1])};
    return result;
}

// The worked example: team A at home against team B by season record, and a
// home and an away team by their last five games; the reports it gives
// without an opinion and with the away team thought stronger, with the
// separator "." and with ",".
inline const SeasonRecordTexts kSeasonRecordA = TextsOf(worked_example::kSeasonHome);
inline const SeasonRecordTexts kSeasonRecordB = TextsOf(worked_example::kSeasonAway);
inline const LastFiveTexts kLastFiveHome = PairsOf(worked_example::kLastFiveHome);
inline const LastFiveTexts kLastFiveAway = PairsOf(worked_example::kLastFiveAway);

inline const ReportLines kSeasonReportAB = LinesOf(worked_example::k_noOpinion_point_season);
inline const ReportLines kLastFiveReport = LinesOf(worked_example::k_noOpinion_point_lastFive);
inline const ReportLines kSeasonReportABComma = LinesOf(worked_example::k_noOpinion_comma_season);
inline const ReportLines kLastFiveReportComma = LinesOf(worked_example::k_noOpinion_comma_lastFive);
inline const ReportLines kSeasonReportAwayStronger =
    LinesOf(worked_example::k_awayStronger_point_season);
inline const ReportLines kLastFiveReportAwayStronger =
    LinesOf(worked_example::k_awayStronger_point_lastFive);
inline const ReportLines kSeasonReportAwayStrongerComma =
    LinesOf(worked_example::k_awayStronger_comma_season);
inline const ReportLines kLastFiveReportAwayStrongerComma =
    LinesOf(worked_example::k_awayStronger_comma_lastFive);

}  // namespace skorvik::test
