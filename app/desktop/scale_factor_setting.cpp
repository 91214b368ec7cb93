/*
 * Removes a QT_SCALE_FACTOR outside the usable range from the environment and says so on stderr; a
 * usable or unset one is left alone.
 */
#include "app/desktop/scale_factor_setting.h"

#include <cmath>
#include <cstdio>

#include <QByteArray>
#include <QtGlobal>

namespace skorvik {
namespace {

constexpr double kSmallestFactor = 0.5;
constexpr double kLargestFactor = 8.0;

}  // namespace

bool IsUsableScaleFactor(QByteArrayView text) {
    bool isNumber = false;
    const double factor = text.trimmed().toByteArray().toDouble(&isNumber);
    // Both ends count: 0.5 and 8 pass, 0.49 does not. Text such as "1,5" or an empty value is no
    // number and fails too.
    return isNumber && std::isfinite(factor) && factor >= kSmallestFactor &&
           factor <= kLargestFactor;
}

void IgnoreUnusableScaleFactor() {
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return;
    const QByteArray text = qgetenv("QT_SCALE_FACTOR");
    if (IsUsableScaleFactor(text)) return;
    qunsetenv("QT_SCALE_FACTOR");
    std::fprintf(stderr,
                 "skorvik: QT_SCALE_FACTOR=%s is ignored: a scale factor is a number from 0.5 "
                 "to 8\n",
                 text.constData());
}

}  // namespace skorvik
