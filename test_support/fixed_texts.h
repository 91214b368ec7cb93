#pragma once
// The program's fixed texts and its worked example, written out by hand once
// for every test and fuzz check that compares against them. Lines are UTF-8
// without line ends, as a result pane holds them.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace skorvik::test {

using ReportLines = std::vector<std::string>;

// What a pane shows when a field holds no whole number or a forecast cannot
// be computed.
inline const ReportLines kErrorReport = {
    "Не все поля корректно заполнены!",
    "",
    "Должны быть только целые числа без запятых, пробелов и букв!",
};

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

// The worked example, with the reports it gives without an opinion
// (separator "."): team A at home against team B by season record, and a
// home and an away team by their last five games.
inline const SeasonRecordTexts kSeasonRecordA{"10", "6", "2", "2", "18", "9"};
inline const SeasonRecordTexts kSeasonRecordB{"10", "3", "3", "4", "12", "15"};
inline const ReportLines kSeasonReportAB =
    ForecastReportLines("3 : 0   (2.843 : 0.394)", "2", "1.2", "67", "40");

inline const LastFiveTexts kLastFiveHome{
    {{"2", "1"}, {"0", "0"}, {"3", "1"}, {"1", "2"}, {"1", "1"}}};
inline const LastFiveTexts kLastFiveAway{
    {{"0", "1"}, {"1", "1"}, {"2", "0"}, {"0", "2"}, {"1", "3"}}};
inline const ReportLines kLastFiveReport =
    ForecastReportLines("2 : 0   (2.302 : 0.322)", "1.6", "0.8", "53", "27");

}  // namespace skorvik::test
