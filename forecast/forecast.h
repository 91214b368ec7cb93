#pragma once
// The two forecasts of one match, from the texts of the window's edit fields
// to the lines that replace a result pane.
//
// Each returns either the six-line forecast report or the three-line error
// report; never anything else, and never throws. Every text is read by
// ReadWholeNumber before any arithmetic; a text it rejects, a division by
// zero, an overflow or a rounding out of the 64-bit range gives the error
// report. Lines are UTF-8 without line ends.
//
// Season forecast, edits[i] is the text of Edit<i+1>:
//   home record  Edit1 games, Edit3 wins, Edit5 draws, Edit7 losses,
//                Edit9 goals scored, Edit11 goals conceded;
//   away record  Edit2, Edit4, Edit6, Edit8, Edit10, Edit12 likewise.
//   Home 10/6/2/2/18/9 against away 10/3/3/4/12/15, no opinion, separator ".":
//     "3 : 0   (2.843 : 0.394)"
//     ""
//     "Очки за игру       хозяева: 2"
//     "                     гости: 1.2"
//     "Шанс на победу     хозяева: 67%"
//     "                     гости: 40%"
//
// Last-five forecast, edits[i] is the text of Edit<21+i>: the home team's
// five score pairs (own, opponent's) are Edit21/22 ... Edit29/30, the away
// team's Edit31/32 ... Edit39/40. Each team plays 5 games; wins, draws and
// losses are counted from the pairs, goals summed.
//
// `separator` is the locale's decimal point as the system gives it; the
// reports write DecimalSeparatorFrom of it (decimal_separator.h): that one
// UTF-8 character, or "." for anything else (empty, several characters).
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "forecast/decimal_separator.h"
#include "forecast/model.h"
#include "forecast/report.h"

namespace skorvik {

// The opinion switch and the radio group's item index: unchecked gives None;
// checked gives 0 HomeStronger, 1 AwayStronger, 2 Level, anything else None.
Opinion OpinionFrom(bool switchChecked, int radioItemIndex);

// How many fields each forecast reads.
inline constexpr std::size_t kSeasonFieldCount = 12;
inline constexpr std::size_t kLastFiveFieldCount = 20;

Report SeasonForecast(const std::array<std::string, kSeasonFieldCount>& edits, Opinion opinion,
                      std::string_view separator) noexcept;

Report LastFiveForecast(const std::array<std::string, kLastFiveFieldCount>& edits, Opinion opinion,
                        std::string_view separator) noexcept;

}  // namespace skorvik
