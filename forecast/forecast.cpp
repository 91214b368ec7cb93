#include "forecast/forecast.h"

#include <exception>
#include <optional>

#include "forecast/model.h"
#include "forecast/report.h"
#include "forecast/whole_number_reading.h"

namespace skorvik {
namespace {

constexpr int kLastFiveGames = 5;

// The error report, or no lines at all when even those cannot be allocated:
// the forecasts must not throw.
Report ErrorReportOrNothing() noexcept {
    try {
        return ErrorReport();
    } catch (...) {
        return Report{};
    }
}

Report ReportFor(const std::optional<TeamRecord>& home, const std::optional<TeamRecord>& away,
                 Opinion opinion, Extended awayStrongerFactor, std::string_view separator) {
    if (!home || !away) return ErrorReport();
    const Checked<Forecast> forecast = RunForecastModel(*home, *away, opinion, awayStrongerFactor);
    if (!forecast.ok()) return ErrorReport();
    return ForecastReport(forecast.value(), DecimalSeparatorFrom(separator));
}

// The six season fields of one team, read left to right; nullopt when any is
// not a whole number. Every field is read, the losses too although they take
// no part in the model.
std::optional<TeamRecord> SeasonRecord(const std::array<std::string, kSeasonFieldCount>& edits,
                                       std::size_t firstField) {
    std::array<std::int32_t, 6> values{};
    for (std::size_t column = 0; column < values.size(); ++column) {
        const std::optional<std::int32_t> value = ReadWholeNumber(edits[firstField + 2 * column]);
        if (!value) return std::nullopt;
        values[column] = *value;
    }
    TeamRecord record;
    record.games = values[0];
    record.wins = values[1];
    record.draws = values[2];
    record.losses = values[3];
    record.goalsScored = values[4];
    record.goalsConceded = values[5];
    return record;
}

// One team's five score pairs (own goals, opponent's goals) starting at
// `firstField`; nullopt when any text is not a whole number.
std::optional<TeamRecord> LastFiveRecord(const std::array<std::string, kLastFiveFieldCount>& edits,
                                         std::size_t firstField) {
    TeamRecord record;
    record.games = kLastFiveGames;
    for (std::size_t game = 0; game < kLastFiveGames; ++game) {
        const std::optional<std::int32_t> own = ReadWholeNumber(edits[firstField + 2 * game]);
        const std::optional<std::int32_t> opponent =
            ReadWholeNumber(edits[firstField + 2 * game + 1]);
        if (!own || !opponent) return std::nullopt;
        if (*own > *opponent) ++record.wins;
        if (*own == *opponent) ++record.draws;
        if (*own < *opponent) ++record.losses;
        record.goalsScored += *own;
        record.goalsConceded += *opponent;
    }
    return record;
}

}  // namespace

Opinion OpinionFrom(bool switchChecked, int radioItemIndex) {
    if (!switchChecked) return Opinion::None;
    switch (radioItemIndex) {
        case 0: return Opinion::HomeStronger;
        case 1: return Opinion::AwayStronger;
        case 2: return Opinion::Level;
        default: return Opinion::None;
    }
}

Report SeasonForecast(const std::array<std::string, kSeasonFieldCount>& edits, Opinion opinion,
                      std::string_view separator) noexcept {
    try {
        const std::optional<TeamRecord> home = SeasonRecord(edits, 0);
        const std::optional<TeamRecord> away = SeasonRecord(edits, 1);
        return ReportFor(home, away, opinion, kSeasonAwayStrongerFactor, separator);
    } catch (...) {
        return ErrorReportOrNothing();
    }
}

Report LastFiveForecast(const std::array<std::string, kLastFiveFieldCount>& edits, Opinion opinion,
                        std::string_view separator) noexcept {
    try {
        const std::optional<TeamRecord> home = LastFiveRecord(edits, 0);
        const std::optional<TeamRecord> away = LastFiveRecord(edits, 10);
        return ReportFor(home, away, opinion, kLastFiveAwayStrongerFactor, separator);
    } catch (...) {
        return ErrorReportOrNothing();
    }
}

}  // namespace skorvik
