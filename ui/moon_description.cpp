#include "moon_description.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kNewOrFullShare = 0.03;
constexpr double kQuarterBand = 0.08;

// The area two discs of radius r share when their centres are distance apart (distance < 2r).
double OverlapArea(double r, double distance) {
    return 2 * r * r * std::acos(distance / (2 * r)) - distance / 2 * std::sqrt(4 * r * r - distance * distance);
}

// The share of the white disc that the black one leaves uncovered, 0 to 1.
double ShareShown(int discWidth, int distance) {
    if (distance >= discWidth)
        return 1;
    const double r = discWidth / 2.0;
    return 1 - OverlapArea(r, distance) / (std::numbers::pi * r * r);
}

QString PhaseName(int discWidth, int distance, bool litOnTheRight) {
    const double shown = ShareShown(discWidth, distance);
    if (shown < kNewOrFullShare)
        return QStringLiteral("Nouvelle lune");
    if (shown > 1 - kNewOrFullShare)
        return QStringLiteral("Pleine lune");
    // The shadow's edge crosses the disc's middle when the discs are a radius apart.
    const double edgeFromMiddle = distance - discWidth / 2.0;
    if (std::abs(edgeFromMiddle) <= kQuarterBand * discWidth)
        return litOnTheRight ? QStringLiteral("Premier quartier") : QStringLiteral("Dernier quartier");
    if (edgeFromMiddle < 0)
        return litOnTheRight ? QStringLiteral("Premier croissant") : QStringLiteral("Dernier croissant");
    return litOnTheRight ? QStringLiteral("Lune gibbeuse croissante") : QStringLiteral("Lune gibbeuse décroissante");
}

QString SideAndShare(int discWidth, int distance, bool litOnTheRight) {
    if (distance == 0)
        return QStringLiteral("dans l'ombre, 0 %");
    if (distance >= discWidth)
        return QStringLiteral("entièrement éclairée, 100 %");
    const int percent = std::clamp(static_cast<int>(std::lround(100 * ShareShown(discWidth, distance))), 1, 99);
    const QString side = litOnTheRight ? QStringLiteral("à droite") : QStringLiteral("à gauche");
    return QStringLiteral("éclairée %1, %2 %").arg(side).arg(percent);
}

}  // namespace

QString MoonDescription(int discLeft, int discWidth, int shadowLeft) {
    const int distance = std::abs(shadowLeft - discLeft);
    const bool litOnTheRight = shadowLeft < discLeft;
    return PhaseName(discWidth, distance, litOnTheRight) + QStringLiteral(", ")
           + SideAndShare(discWidth, distance, litOnTheRight);
}
