/*
 * Runs RunForecastModel on small hand-worked records and compares estimates, shown scores, points
 * per game, win chances and faults with known values. A first test checks the extended constants
 * themselves, since the later expectations depend on them. RunOk unwraps forecasts that must
 * succeed, while the fault table inspects the Checked result directly. Estimates are compared
 * within a tiny tolerance, but shown scores and win chances must match exactly.
 */
#include "forecast/model.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "forecast/wide_arithmetic.h"

#include "test_support/table_case.h"

namespace skorvik {
namespace {

using test::PrintTo;

// games, wins, draws, losses, goals scored, goals conceded
constexpr TeamRecord kRecordA{10, 6, 2, 2, 18, 9};
// Per game A has 1.8 scored and 0.9 conceded, B has 1.2 and 1.5. With A at home the expected goals
// are 1.8 x 1.5 = 2.7 and 1.2 x 0.9 = 1.08, which sum to the 3.78 used below.
constexpr TeamRecord kRecordB{10, 3, 3, 4, 12, 15};

// The constants are the 64-bit values nearest to the decimals p / q:
// |q x significand - p x 2^(63 - exponent)| < q / 2, checked in 128 bits.
TEST(ModelConstants, AreTheExtendedValuesNearestToTheirDecimals) {
    // Pairs a constant with its exact fraction p / q, so the check needs integers only and no
    // rounding of its own.
    struct Decimal {
        const char* name;
        Extended value;
        std::uint64_t p;
        std::uint64_t q;
    };
    const Decimal decimals[] = {{"0.2", kExtendedPoint2, 1, 5},
                                {"1.14", kExtended1_14, 114, 100},
                                {"1.16", kExtended1_16, 116, 100},
                                {"1.18", kExtended1_18, 118, 100},
                                {"1.19", kExtended1_19, 119, 100}};
    for (const Decimal& d : decimals) {
        // The constant equals significand x 2^-shift. Values from 1 up to 2 have exponent 0 and
        // shift 63; 0.2 is 1.6 x 2^-3 and has shift 66.
        const int shift = 63 - d.value.exponent();  // 63 or 66
        // The split below covers only these two shifts; any other value below 64 would make shift
        // - 64 negative, which is not a valid shift count.
        ASSERT_TRUE(shift == 63 || shift == 66) << d.name;
        const Wide scaledConstant = MultiplyWide(d.value.significand(), d.q);
        // This is p x 2^shift as high and low halves. For shift 63 the lowest bit of p lands on
        // top of the low half and the rest moves to the high half; for shift 66 the low half is
        // empty and p = 1 gives a high half of 4.
        const Wide scaledDecimal =
            shift == 63 ? Wide{d.p >> 1, d.p << 63} : Wide{d.p << (shift - 64), 0};
        // Unsigned subtraction would wrap if the smaller number came first, so the two are ordered
        // here, by high half and then by low half.
        const bool above =
            scaledConstant.hi > scaledDecimal.hi ||
            (scaledConstant.hi == scaledDecimal.hi && scaledConstant.lo >= scaledDecimal.lo);
        const Wide& big = above ? scaledConstant : scaledDecimal;
        const Wide& small = above ? scaledDecimal : scaledConstant;
        // A borrow moves from the high half to the low half when the low halves alone would go
        // below zero.
        const std::uint64_t differenceHi = big.hi - small.hi - (big.lo < small.lo ? 1 : 0);
        const std::uint64_t differenceLo = big.lo - small.lo;
        EXPECT_EQ(differenceHi, 0u) << d.name;
        // Doubling the difference avoids halving an odd q. For 0.2 the products differ by 1, and 2
        // < 5 holds. The comparison is strict because at exactly q / 2 two significands would be
        // equally near.
        EXPECT_LT(2 * differenceLo, d.q) << d.name;
    }
}

// For records that must give a forecast. A fault is recorded as a failure and an empty Forecast is
// returned, so value() is not asked of a failed result. EXPECT is used because a fatal ASSERT
// cannot stand in a function that returns a value.
Forecast RunOk(const TeamRecord& home, const TeamRecord& away, Opinion opinion = Opinion::None) {
    const Checked<Forecast> forecast =
        RunForecastModel(home, away, opinion, kSeasonAwayStrongerFactor);
    EXPECT_TRUE(forecast.ok());
    return forecast.ok() ? forecast.value() : Forecast{};
}

TEST(ForecastModel, SeasonExampleInDetail) {
    const Forecast forecast = RunOk(kRecordA, kRecordB);
    // 2.7 * (3.7 / 3.78) + 0.2 and 1.08 * (2.08 / 3.78) - 0.2
    EXPECT_NEAR(forecast.homeEstimate, 2.842857142857143, 1e-15);
    EXPECT_NEAR(forecast.awayEstimate, 0.3942857142857143, 1e-15);
    EXPECT_EQ(forecast.shownHomeScore, 3u);
    EXPECT_EQ(forecast.shownAwayScore, 0u);
    // A has (3 x 6 + 2) / 10 = 2 points per game, and 2 / 3 x 100 = 66.67 is shown as 67. B has (3
    // x 3 + 3) / 10 = 1.2, which gives 40.
    EXPECT_EQ(forecast.homePointsPerGame, 2.0);
    EXPECT_EQ(forecast.awayPointsPerGame, 1.2);
    EXPECT_EQ(forecast.homeWinChance, 67.0);
    EXPECT_EQ(forecast.awayWinChance, 40.0);
}

// Step 15 on both orders of the same two records: the home estimate first the
// higher, then the lower. Only the favoured side's estimate is raised, and only
// when it is the lower; the raised estimate is the one the shown score rounds.
struct OpinionCase {
    const char* name;
    TeamRecord home;
    TeamRecord away;
    Opinion opinion;
    double homeEstimate;
    double awayEstimate;
    std::uint64_t shownHomeScore;
    std::uint64_t shownAwayScore;
};

class OpinionRule : public ::testing::TestWithParam<OpinionCase> {};

TEST_P(OpinionRule, RaisesOnlyTheLowerFavouredEstimate) {
    const OpinionCase& row = GetParam();
    const Forecast forecast = RunOk(row.home, row.away, row.opinion);
    EXPECT_NEAR(forecast.homeEstimate, row.homeEstimate, 1e-15);
    EXPECT_NEAR(forecast.awayEstimate, row.awayEstimate, 1e-15);
    EXPECT_EQ(forecast.shownHomeScore, row.shownHomeScore);
    EXPECT_EQ(forecast.shownAwayScore, row.shownAwayScore);
}

// A, then B at home: 2.843 : 0.394 and 0.794 : 2.443 without an opinion.
constexpr double kAHome = 2.842857142857143;
constexpr double kBAway = 0.3942857142857143;
// Changing sides moves only the 0.2: B's 0.5943 now gains it and A's 2.6429 loses it.
constexpr double kBHome = 0.7942857142857143;
constexpr double kAAway = 2.442857142857143;

// Records whose raised estimate crosses a half, so the shown score moves.
constexpr TeamRecord kOneScoredOneConceded{1, 0, 0, 0, 1, 1};
// Against the record above at home the expected goals are 2 and 3, so the estimates are 2 x 3 / 5
// + 0.2 = 1.4 and 3 x 4 / 5 - 0.2 = 2.2.
constexpr TeamRecord kThreeScoredTwoConceded{1, 0, 0, 0, 3, 2};
// With the same home record the expected goals are 2 and 1, so the estimates are 2 x 3 / 3 + 0.2 =
// 2.2 and 1 x 2 / 3 - 0.2 = 0.4667.
constexpr TeamRecord kOneScoredTwoConceded{1, 0, 0, 0, 1, 2};

// Both orders of A and B meet all four opinions. Level acts on the home side only: it raises a
// lower home estimate but leaves a lower away estimate as it is. In the A and B rows a raise never
// changes the shown score, so the last two rows are the ones that prove the shown score follows
// the raised estimate.
INSTANTIATE_TEST_SUITE_P(
    Table, OpinionRule,
    ::testing::Values(
        OpinionCase{"HomeHigherNone", kRecordA, kRecordB, Opinion::None, kAHome, kBAway, 3, 0},
        OpinionCase{"HomeHigherHomeStronger", kRecordA, kRecordB, Opinion::HomeStronger, kAHome,
                    kBAway, 3, 0},
        // x 1.16, the factor passed in
        OpinionCase{"HomeHigherAwayStronger", kRecordA, kRecordB, Opinion::AwayStronger, kAHome,
                    0.4573714285714286, 3, 0},
        OpinionCase{"HomeHigherLevel", kRecordA, kRecordB, Opinion::Level, kAHome, kBAway, 3, 0},
        OpinionCase{"HomeLowerNone", kRecordB, kRecordA, Opinion::None, kBHome, kAAway, 1, 2},
        // x 1.19
        OpinionCase{"HomeLowerHomeStronger", kRecordB, kRecordA, Opinion::HomeStronger, 0.9452,
                    kAAway, 1, 2},
        OpinionCase{"HomeLowerAwayStronger", kRecordB, kRecordA, Opinion::AwayStronger, kBHome,
                    kAAway, 1, 2},
        // x 1.14
        OpinionCase{"HomeLowerLevel", kRecordB, kRecordA, Opinion::Level, 0.9054857142857143,
                    kAAway, 1, 2},
        // 1.4 x 1.19 and 0.4667 x 1.16: shown 1 : 2 and 2 : 0 without an opinion.
        OpinionCase{"RaisedHomeIsShown", kOneScoredOneConceded, kThreeScoredTwoConceded,
                    Opinion::HomeStronger, 1.666, 2.2, 2, 2},
        OpinionCase{"RaisedAwayIsShown", kOneScoredOneConceded, kOneScoredTwoConceded,
                    Opinion::AwayStronger, 2.2, 0.5413333333333332, 2, 1}),
    test::CaseName());

// Two records whose estimates come out exactly equal (0.76 each): no opinion
// raises either, whichever way its comparison would lean.
constexpr TeamRecord kLevelHome{1, 0, 0, 1, 1, 1};
constexpr TeamRecord kLevelAway{5, 1, 0, 4, 3, 2};

class OpinionOnEqualEstimates : public ::testing::TestWithParam<Opinion> {};

TEST_P(OpinionOnEqualEstimates, RaisesNeither) {
    const Forecast plain = RunOk(kLevelHome, kLevelAway);
    // The equality must be exact: if the two differed in the last bit, one side would be the lower
    // and an opinion could rightly raise it.
    ASSERT_EQ(plain.homeEstimate, plain.awayEstimate);
    EXPECT_NEAR(plain.homeEstimate, 0.76, 1e-15);
    const Forecast judged = RunOk(kLevelHome, kLevelAway, GetParam());
    EXPECT_EQ(judged.homeEstimate, plain.homeEstimate);
    EXPECT_EQ(judged.awayEstimate, plain.awayEstimate);
}

// Indexes the names by the enumerator's number, so their order must follow the declaration of
// Opinion, starting from 0.
std::string OpinionName(const ::testing::TestParamInfo<Opinion>& info) {
    constexpr const char* kNames[] = {"None", "HomeStronger", "AwayStronger", "Level"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryOpinion, OpinionOnEqualEstimates,
                         ::testing::Values(Opinion::None, Opinion::HomeStronger,
                                           Opinion::AwayStronger, Opinion::Level),
                         OpinionName);

// Without a raise the away estimate is 0.8 x 1.8 / 2.76 - 0.2 = 0.32174, below the home side's
// 2.302. Times 1.16 it is 0.37322, times 1.18 it is 0.37965, so swapped factors would show.
TEST(ForecastModel, LastFiveUsesItsOwnAwayFactor) {
    constexpr TeamRecord home{5, 2, 2, 1, 7, 5};
    constexpr TeamRecord away{5, 1, 1, 3, 4, 7};
    const Checked<Forecast> season =
        RunForecastModel(home, away, Opinion::AwayStronger, kSeasonAwayStrongerFactor);
    const Checked<Forecast> lastFive =
        RunForecastModel(home, away, Opinion::AwayStronger, kLastFiveAwayStrongerFactor);
    ASSERT_TRUE(season.ok());
    ASSERT_TRUE(lastFive.ok());
    EXPECT_NEAR(season.value().awayEstimate, 0.3732173913043478, 1e-15);
    EXPECT_NEAR(lastFive.value().awayEstimate, 0.3796521739130435, 1e-15);
}

// 27 / 40 = 0.675 is stored as 0.67500000000000004441; divided by 3 and
// multiplied by 100 in extended precision that is 22.50000000000000148, which
// rounds to 23. In plain double arithmetic the quotient and the product round
// to exactly 22.5, and the tie goes to the even 22.
TEST(ForecastModel, WinChanceIsComputedWithoutAnIntermediateDouble) {
    constexpr TeamRecord fortyGames{40, 6, 9, 25, 40, 40};
    const Forecast forecast = RunOk(fortyGames, fortyGames);
    EXPECT_EQ(forecast.homePointsPerGame, 0.675);
    EXPECT_EQ(forecast.homeWinChance, 23.0);

    // Volatile makes each step be stored as a double; otherwise the compiler could keep a wider
    // intermediate and lose the very rounding this shows.
    volatile double pointsPerGame = 27.0 / 40.0;
    volatile double third = pointsPerGame / 3.0;
    const double plainDouble = std::nearbyint(third * 100.0);
    EXPECT_EQ(plainDouble, 22.0);
}

TEST(ForecastModel, NothingCapsTheWinChance) {
    // Ten wins in five games cannot happen, but the model takes the record as given: 30 / 5 = 6
    // points per game, and 6 / 3 x 100 = 200.
    const Forecast forecast = RunOk(TeamRecord{5, 10, 0, 0, 5, 5}, kRecordB);
    EXPECT_EQ(forecast.homePointsPerGame, 6.0);
    EXPECT_EQ(forecast.homeWinChance, 200.0);
}

TEST(ForecastModel, NegativeWinChanceShowsItsMagnitude) {
    // Points per game keep their sign, 3 x -3 / 10 = -0.9; only the win chance drops it, turning
    // -30 into 30.
    const Forecast forecast = RunOk(TeamRecord{10, -3, 0, 0, 10, 10}, kRecordB);
    EXPECT_EQ(forecast.homePointsPerGame, -0.9);
    EXPECT_EQ(forecast.homeWinChance, 30.0);
}

TEST(ForecastModel, AwayTeamWithoutGoalsShowsZeroForANegativeEstimate) {
    TeamRecord noGoals = kRecordB;
    // Expected away goals become 0, so the away estimate is just 0 - 0.2. The home weight is then
    // 3.7 / 2.7, and 2.7 times that plus 0.2 is 3.9.
    noGoals.goalsScored = 0;
    const Forecast forecast = RunOk(kRecordA, noGoals);
    EXPECT_NEAR(forecast.awayEstimate, -0.2, 1e-16);
    EXPECT_EQ(forecast.shownAwayScore, 0u);
    EXPECT_NEAR(forecast.homeEstimate, 3.9, 1e-15);
    EXPECT_EQ(forecast.shownHomeScore, 4u);
}

// 32-bit arithmetic would wrap 3 x wins + draws and the shown score; here
// both keep their full value.
TEST(ForecastModel, ValuesPast32BitsDoNotWrap) {
    // Four times 2147483647 is 8589934588 points from one game; a third of that times 100 is
    // 286331152933.33, shown without the fraction.
    constexpr TeamRecord manyWins{1, 2147483647, 2147483647, 0, 1, 1};
    const Forecast chances = RunOk(manyWins, manyWins);
    EXPECT_EQ(chances.homePointsPerGame, 8589934588.0);
    EXPECT_EQ(chances.homeWinChance, 286331152933.0);

    // The expected goals are 4294967294 and 1. The home weight is then exactly 1 and the estimate
    // 4294967294.2, about twice the largest signed 32-bit value.
    constexpr TeamRecord prolific{1, 0, 0, 0, 2147483647, 1};
    constexpr TeamRecord leaky{1, 0, 0, 0, 1, 2};
    const Forecast scores = RunOk(prolific, leaky);
    EXPECT_EQ(scores.shownHomeScore, 4294967294u);
}

struct ModelFaultCase {
    const char* name;
    TeamRecord home;
    TeamRecord away;
    Fault expected;
};

class ModelFaults : public ::testing::TestWithParam<ModelFaultCase> {};

// Every opinion is tried because the fault must not depend on it: these records fail whether or
// not a raise would apply.
TEST_P(ModelFaults, StopTheForecast) {
    const ModelFaultCase& row = GetParam();
    for (const Opinion opinion :
         {Opinion::None, Opinion::HomeStronger, Opinion::AwayStronger, Opinion::Level}) {
        const Checked<Forecast> forecast =
            RunForecastModel(row.home, row.away, opinion, kSeasonAwayStrongerFactor);
        ASSERT_FALSE(forecast.ok());
        EXPECT_EQ(forecast.fault(), row.expected);
    }
}

// A nonzero number over zero is DivisionByZero, while 0 / 0 is InvalidOperation, hence the
// different faults for a home record with goals and one without. When neither team scored or
// neither conceded, both expected goals are 0 and the weight is 1 / 0. One team with no goals
// either way does the same alone, as it supplies a factor of each product.
INSTANTIATE_TEST_SUITE_P(
    Faults, ModelFaults,
    ::testing::Values(
        ModelFaultCase{"HomeGamesZero", {0, 6, 2, 2, 18, 9}, kRecordB, Fault::DivisionByZero},
        ModelFaultCase{
            "HomeGamesAndGoalsZero", {0, 0, 0, 0, 0, 0}, kRecordB, Fault::InvalidOperation},
        ModelFaultCase{"AwayGamesZero", kRecordA, {0, 3, 3, 4, 12, 15}, Fault::DivisionByZero},
        ModelFaultCase{
            "NeitherTeamScored", {10, 6, 2, 2, 0, 9}, {10, 3, 3, 4, 0, 15}, Fault::DivisionByZero},
        ModelFaultCase{"NeitherTeamConceded",
                       {10, 6, 2, 2, 18, 0},
                       {10, 3, 3, 4, 12, 0},
                       Fault::DivisionByZero},
        ModelFaultCase{"OneTeamNeitherScoredNorConceded",
                       {10, 6, 2, 2, 0, 0},
                       kRecordB,
                       Fault::DivisionByZero},
        // Expected goals -1 and 1: the home weight is 0 / 0.
        ModelFaultCase{"ExpectedGoalsCancelOut",
                       {1, 0, 0, 0, -1, -1},
                       {1, 0, 0, 0, -1, 1},
                       Fault::InvalidOperation},
        // Expected goals -15075.557... and 15075.557... differ by 1.8e-12, so
        // the home estimate is about 1.25e20, past the 64-bit range.
        ModelFaultCase{"ShownScoreBeyond64Bits",
                       {19, 0, 0, 0, 4041, 3615},
                       {17, 0, 0, 0, 1347, -1205},
                       Fault::InvalidOperation}),
    test::CaseName());

}  // namespace
}  // namespace skorvik
