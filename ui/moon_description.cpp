#include "moon_description.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The area two discs of radius r share when their centres are distance apart (distance < 2r).
double OverlapArea(double r, double distance) {
    return 2 * r * r * std::acos(distance / (2 * r)) - distance / 2 * std::sqrt(4 * r * r - distance * distance);
}

}  // namespace

QString MoonDescription(int discLeft, int discWidth, int shadowLeft) {
    const int distance = std::abs(shadowLeft - discLeft);
    if (distance == 0)
        return QStringLiteral("dans l'ombre, 0 %");
    if (distance >= discWidth)
        return QStringLiteral("entièrement éclairée, 100 %");
    const double r = discWidth / 2.0;
    const double shown = 1 - OverlapArea(r, distance) / (std::numbers::pi * r * r);
    const int percent = std::clamp(static_cast<int>(std::lround(100 * shown)), 1, 99);
    const QString side = shadowLeft < discLeft ? QStringLiteral("à droite") : QStringLiteral("à gauche");
    return QStringLiteral("éclairée %1, %2 %").arg(side).arg(percent);
}
