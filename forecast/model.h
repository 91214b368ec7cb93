#pragma once
// The forecast model both forecasts share; they differ only in the factor
// that raises the away estimate when the away side is thought stronger.
//
// Each numbered step is evaluated with a 64-bit significand from its stored
// operands, every operation rounded to 64 bits, and stored as a double (see
// extended.h):
//   1-4   scoring / conceding rate = goals / games
//   5-6   expected home goals = home scoring rate x away conceding rate,
//         expected away goals = away scoring rate x home conceding rate
//   7-8   weight = (own expected goals + 1) / (sum of both expected goals)
//   9-10  home estimate = expected home goals x home weight + 0.2,
//         away estimate = expected away goals x away weight - 0.2
//   11-12 points per game = (3 x wins + draws) / games, the numerator a 64-bit
//         whole number so it never wraps
//   13-14 win chance = |nearest whole (points per game / 3 x 100)|, the
//         division and product in extended without a double between them
//   15    opinion: home stronger raises a lower home estimate x 1.19, away
//         stronger a lower away estimate x the away factor, level a lower
//         home estimate x 1.14; equal estimates stay
//   16    shown score = |nearest whole of the estimate| as a 64-bit magnitude
// Losses take no part. A zero divisor, a stored overflow or a rounding
// outside the 64-bit range stops the model with that fault.
//
//   home 10/6/2/2/18/9, away 10/3/3/4/12/15, no opinion, factor 1.16:
//     expected goals 2.7 and 1.08, estimates 2.842857142857143 and
//     0.3942857142857143, shown 3 and 0, points per game 2 and 1.2,
//     win chances 67 and 40.
//   40 games, 6 wins, 9 draws: points per game 0.675, win chance 23
//   (plain double arithmetic would give 22.5 and then 22).
#include <cstdint>

#include "forecast/checked.h"
#include "forecast/extended.h"

namespace skorvik {

// What the user thinks of the two sides (step 15).
enum class Opinion { None, HomeStronger, AwayStronger, Level };

// Totals of one team. The goal totals are 64-bit so that the sum of five
// typed-in scores, each up to 2^31 - 1, never wraps.
struct TeamRecord {
    std::int32_t games = 0;
    std::int32_t wins = 0;
    std::int32_t draws = 0;
    std::int32_t losses = 0;
    std::int64_t goalsScored = 0;
    std::int64_t goalsConceded = 0;
};

struct Forecast {
    double homeEstimate = 0;
    double awayEstimate = 0;
    std::uint64_t shownHomeScore = 0;
    std::uint64_t shownAwayScore = 0;
    double homePointsPerGame = 0;
    double awayPointsPerGame = 0;
    double homeWinChance = 0;
    double awayWinChance = 0;
};

// The model's constants: the 64-bit-significand values nearest to them.
inline constexpr Extended kExtendedPoint2 = Extended::FromParts(false, -3, 0xCCCCCCCCCCCCCCCDu);
inline constexpr Extended kExtended1_14 = Extended::FromParts(false, 0, 0x91EB851EB851EB85u);
inline constexpr Extended kExtended1_16 = Extended::FromParts(false, 0, 0x947AE147AE147AE1u);
inline constexpr Extended kExtended1_18 = Extended::FromParts(false, 0, 0x970A3D70A3D70A3Du);
inline constexpr Extended kExtended1_19 = Extended::FromParts(false, 0, 0x9851EB851EB851ECu);

inline constexpr Extended kSeasonAwayStrongerFactor = kExtended1_16;
inline constexpr Extended kLastFiveAwayStrongerFactor = kExtended1_18;

Checked<Forecast> RunForecastModel(const TeamRecord& home, const TeamRecord& away, Opinion opinion,
                                   Extended awayStrongerFactor);

}  // namespace skorvik
