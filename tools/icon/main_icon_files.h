#pragma once

#include <array>

#include <QString>

namespace skorvik::icon {

// The icon files the generator writes and app/icons holds.
inline constexpr std::array<int, 6> kMainIconSizes = {16, 32, 48, 64, 128, 256};

inline QString MainIconPngName(int size) { return QStringLiteral("skorvik-%1.png").arg(size); }

inline const QString kMainIconIcoName = QStringLiteral("skorvik.ico");

}  // namespace skorvik::icon
