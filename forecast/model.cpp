/*
 * Turns two team records into estimates, shown scores, points per game and win chances in one
 * straight pass with no state kept between calls. Steps compute in Extended and store a double, so
 * the precision of a result depends on where the storing happens; moving a StoreDouble can change
 * the last digits. Every step that can fail hands back a Checked, and the first fault met ends the
 * run, so later steps work on good values. The opinion touches the two estimates and the shown
 * scores drawn from them, not the points or chances.
 */
#include "forecast/model.h"

#include "forecast/rounding.h"
#include "forecast/whole_number_writing.h"

namespace skorvik {
namespace {

// Both offsets are positive; the home side's gain and the away side's loss come from the Add and
// the Subtract in steps 9 and 10.
constexpr Extended kHomeOffset = kExtendedPoint2;
constexpr Extended kAwayOffset = kExtendedPoint2;
constexpr Extended kHomeStrongerFactor = kExtended1_19;
constexpr Extended kLevelFactor = kExtended1_14;

// Steps 7 and 8: both sums and the quotient stay in extended.
Checked<double> WeightStep(double ownExpected, double otherExpected) {
    // When both expectations are zero the divisor is zero and the model stops, for example when
    // the home team has neither scored nor conceded. With 2.7 and 1.08 the home weight is 3.7 /
    // 3.78, about 0.979.
    return DivideAndStore(Add(ownExpected, 1.0), Add(ownExpected, otherExpected));
}

// Steps 11 and 12: the numerator a 64-bit whole number.
Checked<double> PointsPerGameStep(const TeamRecord& team) {
    // Widening before the multiplication matters: three times a large 32-bit win count would
    // overflow in 32 bits.
    const std::int64_t points = 3 * static_cast<std::int64_t>(team.wins) + team.draws;
    return DivideAndStore(points, team.games);
}

// Steps 13 and 14.
Checked<double> WinChanceStep(double pointsPerGame) {
    // 3 is no zero, so the division cannot fault.
    const Extended third = Divide(pointsPerGame, 3.0).value();
    // The argument must stay Extended up to the rounding, because storing it as a double first can
    // turn a value just above a half into an exact tie, which then goes to the even number.
    const Checked<std::int64_t> rounded = RoundToNearest(Multiply(third, 100.0));
    if (!rounded.ok()) return rounded.fault();
    // A magnitude up to 2^63 is held as the nearest double.
    return static_cast<double>(Magnitude(rounded.value()));
}

// Step 16.
Checked<std::uint64_t> ShownScoreStep(double estimate) {
    // Ties go to the even number, so an estimate of 2.5 shows 2 and 3.5 shows 4. The sign is
    // dropped after rounding: -0.2 shows 0, and -0.7 would show 1.
    const Checked<std::int64_t> rounded = RoundToNearest(estimate);
    if (!rounded.ok()) return rounded.fault();
    return Magnitude(rounded.value());
}

struct Estimates {
    double home;
    double away;
};

// Step 15: at most one rule applies, comparing the stored doubles; equal
// estimates are never raised.
Checked<Estimates> ApplyOpinion(Estimates estimates, Opinion opinion, Extended awayStrongerFactor) {
    // Points into the by-value parameter, so the caller's estimates stay untouched. Null means
    // that no rule applies; the factor is set in the same branches as the pointer and is read only
    // when the pointer is set.
    double* raisedEstimate = nullptr;
    Extended factor;
    switch (opinion) {
        case Opinion::HomeStronger:
            if (estimates.home < estimates.away) {
                raisedEstimate = &estimates.home;
                factor = kHomeStrongerFactor;
            }
            break;
        case Opinion::AwayStronger:
            if (estimates.home > estimates.away) {
                raisedEstimate = &estimates.away;
                factor = awayStrongerFactor;
            }
            break;
        case Opinion::Level:
            if (estimates.home < estimates.away) {
                raisedEstimate = &estimates.home;
                factor = kLevelFactor;
            }
            break;
        case Opinion::None: break;
    }
    if (raisedEstimate == nullptr) return estimates;
    // Raising does not promise a new order: home 1.0 against away 2.0 with HomeStronger becomes
    // 1.19, still the lower one.
    const Checked<double> raised = StoreDouble(Multiply(*raisedEstimate, factor));
    if (!raised.ok()) return raised.fault();
    *raisedEstimate = raised.value();
    return estimates;
}

}  // namespace

Checked<Forecast> RunForecastModel(const TeamRecord& home, const TeamRecord& away, Opinion opinion,
                                   Extended awayStrongerFactor) {
    // Steps 1-4
    const Checked<double> homeScoring = DivideAndStore(home.goalsScored, home.games);
    if (!homeScoring.ok()) return homeScoring.fault();
    const Checked<double> homeConceding = DivideAndStore(home.goalsConceded, home.games);
    if (!homeConceding.ok()) return homeConceding.fault();
    const Checked<double> awayScoring = DivideAndStore(away.goalsScored, away.games);
    if (!awayScoring.ok()) return awayScoring.fault();
    const Checked<double> awayConceding = DivideAndStore(away.goalsConceded, away.games);
    if (!awayConceding.ok()) return awayConceding.fault();

    // Steps 5-6
    const Checked<double> expectedHome =
        StoreDouble(Multiply(homeScoring.value(), awayConceding.value()));
    if (!expectedHome.ok()) return expectedHome.fault();
    // The rates are crossed: away scoring 1.2 times home conceding 0.9 gives 1.08.
    const Checked<double> expectedAway =
        StoreDouble(Multiply(awayScoring.value(), homeConceding.value()));
    if (!expectedAway.ok()) return expectedAway.fault();

    // Steps 7-8
    const Checked<double> homeWeight = WeightStep(expectedHome.value(), expectedAway.value());
    if (!homeWeight.ok()) return homeWeight.fault();
    // The arguments swap places, not the formula, so both weights share one divisor.
    const Checked<double> awayWeight = WeightStep(expectedAway.value(), expectedHome.value());
    if (!awayWeight.ok()) return awayWeight.fault();

    // Steps 9-10
    const Checked<double> homeEstimate =
        StoreDouble(Add(Multiply(expectedHome.value(), homeWeight.value()), kHomeOffset));
    if (!homeEstimate.ok()) return homeEstimate.fault();
    const Checked<double> awayEstimate =
        StoreDouble(Subtract(Multiply(expectedAway.value(), awayWeight.value()), kAwayOffset));
    if (!awayEstimate.ok()) return awayEstimate.fault();

    // Steps 11-12
    const Checked<double> homePoints = PointsPerGameStep(home);
    if (!homePoints.ok()) return homePoints.fault();
    const Checked<double> awayPoints = PointsPerGameStep(away);
    if (!awayPoints.ok()) return awayPoints.fault();

    // Steps 13-14
    const Checked<double> homeChance = WinChanceStep(homePoints.value());
    if (!homeChance.ok()) return homeChance.fault();
    const Checked<double> awayChance = WinChanceStep(awayPoints.value());
    if (!awayChance.ok()) return awayChance.fault();

    // Step 15
    const Checked<Estimates> adjusted = ApplyOpinion(
        Estimates{homeEstimate.value(), awayEstimate.value()}, opinion, awayStrongerFactor);
    if (!adjusted.ok()) return adjusted.fault();

    // Step 16
    const Checked<std::uint64_t> shownHome = ShownScoreStep(adjusted.value().home);
    if (!shownHome.ok()) return shownHome.fault();
    const Checked<std::uint64_t> shownAway = ShownScoreStep(adjusted.value().away);
    if (!shownAway.ok()) return shownAway.fault();

    // The estimates are the adjusted ones, so the report's decimals agree with the shown scores
    // rounded from them.
    Forecast forecast;
    forecast.homeEstimate = adjusted.value().home;
    forecast.awayEstimate = adjusted.value().away;
    forecast.shownHomeScore = shownHome.value();
    forecast.shownAwayScore = shownAway.value();
    forecast.homePointsPerGame = homePoints.value();
    forecast.awayPointsPerGame = awayPoints.value();
    forecast.homeWinChance = homeChance.value();
    forecast.awayWinChance = awayChance.value();
    return forecast;
}

}  // namespace skorvik
