/*
 * Assembles the pane's lines from a finished Forecast, or the fixed error text, without any
 * calculation of its own. Numbers pass through three writers: whole magnitudes for the shown
 * scores, the three-decimal pattern for the estimates, and the general form for points and
 * chances. The separator reaches the last two writers.
 */
#include "forecast/report.h"

#include <string>

#include "forecast/general_real_writing.h"
#include "forecast/patterned_real_writing.h"
#include "forecast/whole_number_writing.h"

namespace skorvik {

namespace {

// The padding inside the labels aligns the values, so a changed wording needs the same total
// length. The away label serves both the points and the chance block.
constexpr std::string_view kPointsHomeLabel = "Очки за игру       хозяева: ";
constexpr std::string_view kAwayLabel = "                     гости: ";
constexpr std::string_view kChanceHomeLabel = "Шанс на победу     хозяева: ";

}  // namespace

Report ForecastReport(const Forecast& forecast, std::string_view separator) {
    std::string scoreLine = WriteWholeMagnitude(forecast.shownHomeScore);
    scoreLine.append(" : ");
    scoreLine.append(WriteWholeMagnitude(forecast.shownAwayScore));
    scoreLine.append("   (");
    scoreLine.append(WritePatterned(forecast.homeEstimate, separator));
    scoreLine.append(" : ");
    scoreLine.append(WritePatterned(forecast.awayEstimate, separator));
    scoreLine.append(")");

    const auto labelled = [](std::string_view label, std::string value) {
        return std::string(label) + value;
    };
    return Report{
        scoreLine,
        "",
        labelled(kPointsHomeLabel, WriteReal(forecast.homePointsPerGame, separator)),
        labelled(kAwayLabel, WriteReal(forecast.awayPointsPerGame, separator)),
        labelled(kChanceHomeLabel, WriteReal(forecast.homeWinChance, separator) + "%"),
        labelled(kAwayLabel, WriteReal(forecast.awayWinChance, separator) + "%"),
    };
}

Report ErrorReport() {
    return Report{
        "Не все поля корректно заполнены!",
        "",
        "Должны быть только целые числа без запятых, пробелов и букв!",
    };
}

}  // namespace skorvik
