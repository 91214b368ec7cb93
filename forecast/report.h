#pragma once
// The two texts a forecast pane can hold, as UTF-8 lines.
//
// Forecast report, six lines (separator "."):
//   "3 : 0   (2.843 : 0.394)"          shown scores, then both estimates "0.##0"
//   ""
//   "Очки за игру       хозяева: 2"    points per game, at most 15 digits
//   "                     гости: 1.2"
//   "Шанс на победу     хозяева: 67%"  win chances
//   "                     гости: 40%"
// The three labels are 28 characters long, so in a fixed-pitch font every
// value starts in column 29.
//
// Error report, three lines:
//   "Не все поля корректно заполнены!"
//   ""
//   "Должны быть только целые числа без запятых, пробелов и букв!"
#include <string>
#include <string_view>
#include <vector>

#include "forecast/model.h"

namespace skorvik {

using Report = std::vector<std::string>;

Report ForecastReport(const Forecast& forecast, std::string_view separator);
Report ErrorReport();

}  // namespace skorvik
