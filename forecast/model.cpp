#include "forecast/model.h"

namespace skorvik {
namespace {

constexpr long double kHomeOffset = 0.2L;
constexpr long double kAwayOffset = 0.2L;
constexpr long double kHomeStrongerFactor = 1.19L;
constexpr long double kLevelFactor = 1.14L;

// Steps 7 and 8: both sums and the quotient stay in extended.
Checked<double> WeightStep(double ownExpected, double otherExpected) {
    const long double own = ownExpected;
    return DivideAndStore(own + 1.0L, own + static_cast<long double>(otherExpected));
}

Checked<double> PointsPerGameStep(const TeamRecord& team) {
    const std::int64_t points = 3 * static_cast<std::int64_t>(team.wins) + team.draws;
    return DivideAndStore(static_cast<long double>(points), team.games);
}

Checked<double> WinChanceStep(double pointsPerGame) {
    const long double percent = static_cast<long double>(pointsPerGame) / 3.0L * 100.0L;
    const Checked<std::int64_t> rounded = CheckedRound(percent);
    if (!rounded.ok()) return rounded.fault();
    // A magnitude up to 2^63 is held as the nearest double.
    return static_cast<double>(Magnitude(rounded.value()));
}

Checked<std::uint64_t> ShownScoreStep(double estimate) {
    const Checked<std::int64_t> rounded = CheckedRound(estimate);
    if (!rounded.ok()) return rounded.fault();
    return Magnitude(rounded.value());
}

struct Estimates {
    double home;
    double away;
};

// Step 15: at most one rule applies, comparing the stored doubles; equal
// estimates are never raised.
Checked<Estimates> ApplyOpinion(Estimates estimates, Opinion opinion,
                                long double awayStrongerFactor) {
    double* raisedEstimate = nullptr;
    long double factor = 1.0L;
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
        case Opinion::None:
            break;
    }
    if (raisedEstimate == nullptr) return estimates;
    const Checked<double> raised = StoreDouble(static_cast<long double>(*raisedEstimate) * factor);
    if (!raised.ok()) return raised.fault();
    *raisedEstimate = raised.value();
    return estimates;
}

}  // namespace

Checked<Forecast> RunForecastModel(const TeamRecord& home, const TeamRecord& away,
                                   Opinion opinion, long double awayStrongerFactor) {
    const Checked<double> homeScoring = DivideAndStore(home.goalsScored, home.games);
    if (!homeScoring.ok()) return homeScoring.fault();
    const Checked<double> homeConceding = DivideAndStore(home.goalsConceded, home.games);
    if (!homeConceding.ok()) return homeConceding.fault();
    const Checked<double> awayScoring = DivideAndStore(away.goalsScored, away.games);
    if (!awayScoring.ok()) return awayScoring.fault();
    const Checked<double> awayConceding = DivideAndStore(away.goalsConceded, away.games);
    if (!awayConceding.ok()) return awayConceding.fault();

    const Checked<double> expectedHome = StoreDouble(
        static_cast<long double>(homeScoring.value()) * awayConceding.value());
    if (!expectedHome.ok()) return expectedHome.fault();
    const Checked<double> expectedAway = StoreDouble(
        static_cast<long double>(awayScoring.value()) * homeConceding.value());
    if (!expectedAway.ok()) return expectedAway.fault();

    const Checked<double> homeWeight = WeightStep(expectedHome.value(), expectedAway.value());
    if (!homeWeight.ok()) return homeWeight.fault();
    const Checked<double> awayWeight = WeightStep(expectedAway.value(), expectedHome.value());
    if (!awayWeight.ok()) return awayWeight.fault();

    const Checked<double> homeEstimate = StoreDouble(
        static_cast<long double>(expectedHome.value()) * homeWeight.value() + kHomeOffset);
    if (!homeEstimate.ok()) return homeEstimate.fault();
    const Checked<double> awayEstimate = StoreDouble(
        static_cast<long double>(expectedAway.value()) * awayWeight.value() - kAwayOffset);
    if (!awayEstimate.ok()) return awayEstimate.fault();

    const Checked<double> homePoints = PointsPerGameStep(home);
    if (!homePoints.ok()) return homePoints.fault();
    const Checked<double> awayPoints = PointsPerGameStep(away);
    if (!awayPoints.ok()) return awayPoints.fault();

    const Checked<double> homeChance = WinChanceStep(homePoints.value());
    if (!homeChance.ok()) return homeChance.fault();
    const Checked<double> awayChance = WinChanceStep(awayPoints.value());
    if (!awayChance.ok()) return awayChance.fault();

    const Checked<Estimates> adjusted = ApplyOpinion(
        Estimates{homeEstimate.value(), awayEstimate.value()}, opinion, awayStrongerFactor);
    if (!adjusted.ok()) return adjusted.fault();

    const Checked<std::uint64_t> shownHome = ShownScoreStep(adjusted.value().home);
    if (!shownHome.ok()) return shownHome.fault();
    const Checked<std::uint64_t> shownAway = ShownScoreStep(adjusted.value().away);
    if (!shownAway.ok()) return shownAway.fault();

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
