// The forecast model checked against MPFR on many generated records. The
// reference evaluates every operation of a step at a chosen precision
// (64 bits: the extended format) and rounds the step's result to a double,
// as the model prescribes; it shares no arithmetic with the engine.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <mpfr.h>

#include "forecast/model.h"

namespace skorvik {
namespace {

// MPFR precision counts the bits of the significand, 64 in the extended format.
constexpr mpfr_prec_t kExtended = 64;
// The same steps at double precision, run only to count how often the wider format changes a
// result.
constexpr mpfr_prec_t kDouble = 53;

// One real at the reference's working precision.
class Real {
public:
    // The value is NaN until an operation writes to it, so each helper below fills its result
    // before returning it.
    explicit Real(mpfr_prec_t precision) { mpfr_init2(value_, precision); }
    // The copy takes the other's precision, so setting it is exact. A memberwise copy would share
    // the allocated digits, and both destructors would free them.
    Real(const Real& other) {
        mpfr_init2(value_, mpfr_get_prec(other.value_));
        mpfr_set(value_, other.value_, MPFR_RNDN);
    }
    // Assignment is ruled out for the same reason of ownership; a new Real is made for each result
    // instead.
    Real& operator=(const Real&) = delete;
    ~Real() { mpfr_clear(value_); }
    mpfr_ptr get() { return value_; }
    mpfr_srcptr get() const { return value_; }

private:
    mpfr_t value_;
};

// Repeats the model's steps at a precision chosen at construction. Inside a step values are Reals
// at that precision; between steps they are doubles, made by Store and read back by Of. That
// double rounding is part of the result, so moving a Store changes the outcome.
class ReferenceModel {
public:
    explicit ReferenceModel(mpfr_prec_t precision) : precision_(precision) {}

    // Gives nothing where the engine must report a fault, without saying which one. The factor
    // comes as text so that it is rounded once, straight to the working precision, and not first
    // to a double.
    std::optional<Forecast> Run(const TeamRecord& home, const TeamRecord& away, Opinion opinion,
                                const char* awayStrongerFactor) const {
        const auto homeScoring = Divide(Whole(home.goalsScored), Whole(home.games));
        const auto homeConceding = Divide(Whole(home.goalsConceded), Whole(home.games));
        const auto awayScoring = Divide(Whole(away.goalsScored), Whole(away.games));
        const auto awayConceding = Divide(Whole(away.goalsConceded), Whole(away.games));
        if (!homeScoring || !homeConceding || !awayScoring || !awayConceding) return {};

        // Each side's scoring rate meets the other side's conceding rate, so exchanging the two
        // arguments would change both products.
        const auto expectedHome = Store(Mul(Of(*homeScoring), Of(*awayConceding)));
        const auto expectedAway = Store(Mul(Of(*awayScoring), Of(*homeConceding)));
        if (!expectedHome || !expectedAway) return {};

        // The sum stays at working precision because it is only an intermediate of the two weight
        // steps. Storing it as a double would add a rounding.
        const Real sum = Add(Of(*expectedHome), Of(*expectedAway));
        // The weight is (own expected goals + 1) / sum. Expected goals that are both zero, or that
        // cancel out, make the sum zero, and Divide then gives nothing.
        const auto homeWeight = Divide(Add(Of(*expectedHome), Whole(1)), sum);
        const auto awayWeight = Divide(Add(Of(*expectedAway), Whole(1)), sum);
        if (!homeWeight || !awayWeight) return {};

        auto homeEstimate = Store(Add(Mul(Of(*expectedHome), Of(*homeWeight)), Decimal("0.2")));
        auto awayEstimate = Store(Sub(Mul(Of(*expectedAway), Of(*awayWeight)), Decimal("0.2")));
        if (!homeEstimate || !awayEstimate) return {};

        // Widened before multiplying, because 3 x 2147483647 does not fit in 32 bits; the draws
        // are then added in 64 bits as well.
        const auto homePoints =
            Divide(Whole(3 * static_cast<std::int64_t>(home.wins) + home.draws), Whole(home.games));
        const auto awayPoints =
            Divide(Whole(3 * static_cast<std::int64_t>(away.wins) + away.draws), Whole(away.games));
        if (!homePoints || !awayPoints) return {};

        // Points per game enter as the stored double, but the quotient by 3 and the product stay
        // at working precision until the final rounding to a whole number.
        const auto homeChance = WholeMagnitude(Mul(Div(Of(*homePoints), Whole(3)), Whole(100)));
        const auto awayChance = WholeMagnitude(Mul(Div(Of(*awayPoints), Whole(3)), Whole(100)));
        if (!homeChance || !awayChance) return {};

        // The comparisons are strict and use the stored doubles, so equal estimates stay
        // untouched. At most one branch runs, and Level can raise only the home side.
        if (opinion == Opinion::HomeStronger && *homeEstimate < *awayEstimate) {
            homeEstimate = Store(Mul(Of(*homeEstimate), Decimal("1.19")));
        } else if (opinion == Opinion::AwayStronger && *homeEstimate > *awayEstimate) {
            awayEstimate = Store(Mul(Of(*awayEstimate), Decimal(awayStrongerFactor)));
        } else if (opinion == Opinion::Level && *homeEstimate < *awayEstimate) {
            homeEstimate = Store(Mul(Of(*homeEstimate), Decimal("1.14")));
        }
        // A raise can overflow the double range, so both estimates are checked again before use.
        if (!homeEstimate || !awayEstimate) return {};

        // Taken after the raise, so that the shown score matches the estimate that is returned.
        const auto shownHome = WholeMagnitude(Of(*homeEstimate));
        const auto shownAway = WholeMagnitude(Of(*awayEstimate));
        if (!shownHome || !shownAway) return {};

        Forecast forecast;
        forecast.homeEstimate = *homeEstimate;
        forecast.awayEstimate = *awayEstimate;
        forecast.shownHomeScore = shownHome->magnitude;
        forecast.shownAwayScore = shownAway->magnitude;
        forecast.homePointsPerGame = *homePoints;
        forecast.awayPointsPerGame = *awayPoints;
        forecast.homeWinChance = homeChance->asDouble;
        forecast.awayWinChance = awayChance->asDouble;
        return forecast;
    }

private:
    // One rounded number in two forms: the shown scores take the integer, the win chances take the
    // double.
    struct Magnitude {
        std::uint64_t magnitude;
        double asDouble;
    };

    Real Whole(std::int64_t value) const {
        Real result(precision_);
        mpfr_set_sj(result.get(), value, MPFR_RNDN);
        return result;
    }
    // Exact at both precisions used here, since a double has 53 significant bits.
    Real Of(double value) const {
        Real result(precision_);
        mpfr_set_d(result.get(), value, MPFR_RNDN);
        return result;
    }
    Real Decimal(const char* text) const {
        Real result(precision_);
        mpfr_set_str(result.get(), text, 10, MPFR_RNDN);
        return result;
    }
    Real Add(const Real& a, const Real& b) const {
        Real result(precision_);
        mpfr_add(result.get(), a.get(), b.get(), MPFR_RNDN);
        return result;
    }
    Real Sub(const Real& a, const Real& b) const {
        Real result(precision_);
        mpfr_sub(result.get(), a.get(), b.get(), MPFR_RNDN);
        return result;
    }
    Real Mul(const Real& a, const Real& b) const {
        Real result(precision_);
        mpfr_mul(result.get(), a.get(), b.get(), MPFR_RNDN);
        return result;
    }
    Real Div(const Real& a, const Real& b) const {
        Real result(precision_);
        mpfr_div(result.get(), a.get(), b.get(), MPFR_RNDN);
        return result;
    }
    // A stored step result: the nearest double, or nothing on overflow.
    static std::optional<double> Store(const Real& value) {
        // Rounding to nearest turns a value beyond the double range into infinity, which the next
        // line catches. A NaN would pass, so zero divisors have to be stopped earlier, in Divide.
        const double stored = mpfr_get_d(value.get(), MPFR_RNDN);
        if (std::isinf(stored)) return {};
        return stored;
    }
    // Zero is tested first because MPFR would return NaN for 0 / 0, and Store looks for infinity
    // only.
    std::optional<double> Divide(const Real& numerator, const Real& divisor) const {
        if (mpfr_zero_p(divisor.get())) return {};
        return Store(Div(numerator, divisor));
    }
    // Nearest whole number (tie to even) within the signed 64-bit range, then
    // its magnitude.
    static std::optional<Magnitude> WholeMagnitude(const Real& value) {
        // 128 bits hold any whole number in the 64-bit range exactly, so rounding to a whole
        // number is the only rounding that happens here.
        Real rounded(128);
        mpfr_rint(rounded.get(), value.get(), MPFR_RNDN);
        // The limits are uneven, as in a signed 64-bit integer: 2^63 is refused, while -2^63
        // passes and its magnitude 2^63 still fits the unsigned result.
        if (mpfr_cmp_si_2exp(rounded.get(), 1, 63) >= 0) return {};
        if (mpfr_cmp_si_2exp(rounded.get(), -1, 63) < 0) return {};
        // The sign goes before the conversion below, which is to an unsigned type.
        mpfr_abs(rounded.get(), rounded.get(), MPFR_RNDN);
        return Magnitude{mpfr_get_uj(rounded.get(), MPFR_RNDN),
                         mpfr_get_d(rounded.get(), MPFR_RNDN)};
    }

    mpfr_prec_t precision_;
};

struct Generated {
    TeamRecord home;
    TeamRecord away;
    Opinion opinion;
    bool lastFive;
};

// Makes records from one seeded generator shared by all its methods, so each draw depends on the
// number of draws before it. Adding, dropping or reordering a draw changes every later record for
// that seed.
class RecordSource {
public:
    explicit RecordSource(std::uint64_t seed) : random_(seed) {}

    // A season record as a football table might hold it.
    TeamRecord Football() {
        TeamRecord record;
        record.games = Between(1, 60);
        record.wins = Between(0, record.games);
        // Draws are limited to the games not won, so wins, draws and losses always add up to
        // games. With at least one game, the per-game divisions never meet a zero divisor.
        record.draws = Between(0, record.games - record.wins);
        record.losses = record.games - record.wins - record.draws;
        record.goalsScored = Between(0, 4 * record.games);
        record.goalsConceded = Between(0, 4 * record.games);
        return record;
    }

    // Any 32-bit values, negative ones included; games never 0.
    TeamRecord Wide() {
        TeamRecord record;
        // Only games is redrawn. Other fields may be zero or negative, so expected goals can still
        // cancel out and give a fault.
        do {
            record.games = Any();
        } while (record.games == 0);
        record.wins = Any();
        record.draws = Any();
        record.losses = Any();
        record.goalsScored = Any();
        record.goalsConceded = Any();
        return record;
    }

    // Five random scores, summed as the last-five forecast does.
    TeamRecord LastFive() {
        TeamRecord record;
        record.games = 5;
        for (int game = 0; game < 5; ++game) {
            const int own = Between(0, 6);
            const int opponent = Between(0, 6);
            // Exactly one of the three comparisons is true and adds 1, so the results add up to
            // five games. The sums build on the zeros a fresh TeamRecord must start with.
            record.wins += own > opponent;
            record.draws += own == opponent;
            record.losses += own < opponent;
            record.goalsScored += own;
            record.goalsConceded += opponent;
        }
        return record;
    }

    // Points per game whose win chance, points / 3 x 100, lies next to a
    // half: 200 x points close to an odd multiple of 3 x games. There the 64-bit
    // quotient decides the rounding (40 games, 6 wins, 9 draws gives 23 where
    // double arithmetic gives 22).
    TeamRecord PrecisionSensitive() {
        TeamRecord record;
        record.games = Between(1, 400);
        // An odd number from 1 to 199; half of it is the win chance aimed at, so 45 aims at 22.5.
        const int odd = 2 * Between(0, 99) + 1;
        // Solves 200 x points = odd x 3 x games for points, with + 100 to round to the nearest.
        // For 40 games and odd 45 that is (5400 + 100) / 200 = 27 points, or 0.675 per game.
        const std::int64_t points =
            std::min<std::int64_t>(3 * record.games, (odd * 3 * record.games + 100) / 200);
        // As many wins as the points allow, the rest as draws: 27 points become 9 wins and 0
        // draws. The win chance depends only on the total and the games, so this split is as good
        // as another.
        record.wins = static_cast<std::int32_t>(points / 3);
        record.draws = static_cast<std::int32_t>(points % 3);
        // Draws can outnumber the games left: one game with 2 points becomes 2 draws, and the -1
        // left over is held at 0.
        record.losses = std::max(0, record.games - record.wins - record.draws);
        record.goalsScored = Between(0, 5 * record.games);
        record.goalsConceded = Between(0, 5 * record.games);
        return record;
    }

    // The cast relies on the four opinions being numbered 0 to 3.
    Opinion AnyOpinion() { return static_cast<Opinion>(Between(0, 3)); }

private:
    // Both bounds are included. The standard fixes the generator's sequence but not how this
    // distribution uses it, so another standard library may give other records for the same seed.
    int Between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    std::int32_t Any() {
        // Mostly moderate magnitudes, sometimes the full range.
        if (Between(0, 3) == 0) return static_cast<std::int32_t>(random_());
        return Between(-100000, 100000);
    }

    std::mt19937_64 random_;
};

// Requires exact equality, with no tolerance, because both sides must round in the same places. It
// checks that both succeed or both fail, not which fault the engine names. A failed ASSERT leaves
// only this function, so the caller has to ask whether one happened.
void ExpectSame(const Checked<Forecast>& engine, const std::optional<Forecast>& reference,
                const TeamRecord& home, const TeamRecord& away) {
    // Losses are left out because the reference never reads them; the other five fields are enough
    // to repeat a case.
    const auto describe = [](const TeamRecord& r) {
        return std::to_string(r.games) + "/" + std::to_string(r.wins) + "/" +
               std::to_string(r.draws) + "/" + std::to_string(r.goalsScored) + "/" +
               std::to_string(r.goalsConceded);
    };
    const std::string records = describe(home) + " vs " + describe(away);
    ASSERT_EQ(engine.ok(), reference.has_value()) << records;
    // Both sides failed, so there are no values to compare.
    if (!reference) return;
    const Forecast& ours = engine.value();
    ASSERT_EQ(ours.homeEstimate, reference->homeEstimate) << records;
    ASSERT_EQ(ours.awayEstimate, reference->awayEstimate) << records;
    ASSERT_EQ(ours.shownHomeScore, reference->shownHomeScore) << records;
    ASSERT_EQ(ours.shownAwayScore, reference->shownAwayScore) << records;
    ASSERT_EQ(ours.homePointsPerGame, reference->homePointsPerGame) << records;
    ASSERT_EQ(ours.awayPointsPerGame, reference->awayPointsPerGame) << records;
    ASSERT_EQ(ours.homeWinChance, reference->homeWinChance) << records;
    ASSERT_EQ(ours.awayWinChance, reference->awayWinChance) << records;
}

// Answers with a bool instead of a test failure, because here a difference is expected and only
// counted.
bool SameForecast(const Forecast& a, const Forecast& b) {
    return a.homeEstimate == b.homeEstimate && a.awayEstimate == b.awayEstimate &&
           a.shownHomeScore == b.shownHomeScore && a.shownAwayScore == b.shownAwayScore &&
           a.homePointsPerGame == b.homePointsPerGame &&
           a.awayPointsPerGame == b.awayPointsPerGame && a.homeWinChance == b.homeWinChance &&
           a.awayWinChance == b.awayWinChance;
}

// After a full run forecasts + faults equals the number of records, and differFromPlainDouble
// counts a part of forecasts only.
struct Tally {
    int forecasts = 0;
    int faults = 0;
    int differFromPlainDouble = 0;
};

// Records per family: SKORVIK_REFERENCE_RECORDS, set by the build (fewer
// under an emulator), else 100000.
int RecordsPerFamily() {
    const char* text = std::getenv("SKORVIK_REFERENCE_RECORDS");
    // atoi gives 0 for text that is not a number, so unset, unreadable, zero and negative settings
    // all end in the default.
    const int count = text != nullptr ? std::atoi(text) : 0;
    return count > 0 ? count : 100000;
}

// Runs one family of records through the engine and the 64-bit reference and stops at the first
// mismatch. The family is chosen by a pointer to a RecordSource method, so a new one needs only a
// method and a test.
Tally CheckMany(int count, std::uint64_t seed, TeamRecord (RecordSource::*make)(), bool lastFive) {
    RecordSource source(seed);
    const ReferenceModel extended(kExtended);
    const ReferenceModel plainDouble(kDouble);
    // The factor is needed twice, as the engine's constant and as the reference's text; both must
    // follow lastFive together or every raised away estimate would differ.
    const Extended factor = lastFive ? kLastFiveAwayStrongerFactor : kSeasonAwayStrongerFactor;
    const char* factorText = lastFive ? "1.18" : "1.16";
    Tally tally;
    for (int i = 0; i < count; ++i) {
        // Home, away and opinion are drawn in separate statements to fix their order; as arguments
        // of one call they could be evaluated in any order.
        const TeamRecord home = (source.*make)();
        const TeamRecord away = (source.*make)();
        const Opinion opinion = source.AnyOpinion();
        const Checked<Forecast> engine = RunForecastModel(home, away, opinion, factor);
        const std::optional<Forecast> reference = extended.Run(home, away, opinion, factorText);
        ExpectSame(engine, reference, home, away);
        // Without this the loop would go on after a mismatch and report one failure per record.
        if (::testing::Test::HasFatalFailure()) return tally;
        if (!reference) {
            ++tally.faults;
            continue;
        }
        ++tally.forecasts;
        const std::optional<Forecast> plain = plainDouble.Run(home, away, opinion, factorText);
        // A fault at double precision where the extended reference succeeds counts as a difference
        // too.
        if (!plain || !SameForecast(*plain, *reference)) ++tally.differFromPlainDouble;
    }
    return tally;
}

TEST(ModelAgainstMpfr, FootballSeasonRecords) {
    const int count = RecordsPerFamily();
    const Tally tally = CheckMany(count, 1, &RecordSource::Football, false);
    // Guards against a run made up mostly of faults, which would compare few numbers. Dividing
    // first keeps the product small: 100000 records need more than 95000 forecasts.
    EXPECT_GT(tally.forecasts, count / 100 * 95);
    // Plain double arithmetic gives other results for some of these records,
    // so matching the extended reference is a real check.
    EXPECT_GT(tally.differFromPlainDouble, 0);
}

TEST(ModelAgainstMpfr, LastFiveRecords) {
    const int count = RecordsPerFamily();
    // Passing true selects the last-five factor on both sides, so this is the run that covers
    // 1.18. Each test has its own seed.
    const Tally tally = CheckMany(count, 2, &RecordSource::LastFive, true);
    EXPECT_GT(tally.forecasts, count / 100 * 95);
}

TEST(ModelAgainstMpfr, WideAndNegativeRecords) {
    const int count = RecordsPerFamily();
    const Tally tally = CheckMany(count, 3, &RecordSource::Wide, false);
    // The bar is lower here because wide and negative values can cancel out the expected goals or
    // push a shown score past 64 bits.
    EXPECT_GT(tally.forecasts, count / 100 * 90);
    EXPECT_GT(tally.differFromPlainDouble, 0);
}

TEST(ModelAgainstMpfr, PrecisionSensitiveRecords) {
    const int count = RecordsPerFamily();
    const Tally tally = CheckMany(count, 4, &RecordSource::PrecisionSensitive, false);
    // Nearly all of these records must still give a forecast, since the family aims at rounding
    // and not at faults.
    EXPECT_GT(tally.forecasts, count / 100 * 95);
    // Here double arithmetic goes wrong often, not now and then.
    EXPECT_GT(tally.differFromPlainDouble, count / 100);
}

}  // namespace
}  // namespace skorvik
