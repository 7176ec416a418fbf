/*
 * Walks every day 1 to 31 of every month of years 0 to lastYear, days past a month's end included,
 * since DateToDayNumber counts them on into the next month. For each date it takes the program's
 * phase and shadow Left, then recomputes the cycles count by two other routes: the extended
 * product without the 6-byte rounding, and the same steps in IEEE double. It counts where those
 * routes move the cycles or the Left and where p x 100 lands exactly on a half, and tallies each
 * Left.
 */
#include "census.h"

#include <cmath>

#include "moon_phase.h"
#include "phase_steps.h"
#include "real6.h"

namespace {

// p = 2 x frac(x) - 1 on an unrounded x; for the positive x of these day numbers trunc is floor,
// so x = 100.25 gives 0.5 - 1 = -0.5.
long double PhaseOfFullPrecisionCycles(long double x) {
    return (x - std::trunc(x)) * 2 - 1;
}

// Steps 2 and 3 in IEEE double, with 4.867 and 1 / 29.53058 as their nearest doubles.
long double DoubleRouteCycles(std::int32_t dayNumber) {
    const double t = dayNumber + 4.867;
    const double x = t * 0.03386320214503067694;
    // The trip through a 6-byte real gives the double result the same 40-bit rounding as
    // MoonPhase, so it compares directly with roundedX.
    return FromReal6(ToReal6(x));
}

}  // namespace

CensusFigures TakeCensus(int lastYear) {
    CensusFigures figures;
    for (int year = 0; year <= lastYear; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= 31; ++day) {
                const TDateParts date{static_cast<std::uint16_t>(day), static_cast<std::uint16_t>(month),
                                      static_cast<std::uint16_t>(year)};
                const long double phase = MoonPhase(date);
                const std::int32_t left = ShadowLeft(phase);

                const std::int32_t dayNumber = DateToDayNumber(year, month, day);
                const phase::ExtendedReal fullX = phase::CyclesSinceEpoch(dayNumber);
                // roundedX is the x that MoonPhase itself works from.
                const long double roundedX = phase::ToLongDouble(phase::RoundToReal6Precision(fullX));
                const long double doubleX = DoubleRouteCycles(dayNumber);
                const long double hundredths = phase * 100;

                ++figures.Inputs;
                figures.Step4Sensitive += ShadowLeft(PhaseOfFullPrecisionCycles(phase::ToLongDouble(fullX))) != left;
                figures.DoubleXDiffers += doubleX != roundedX;
                figures.DoublePositionDiffers += ShadowLeft(PhaseOfFullPrecisionCycles(doubleX)) != left;
                // p has at most 24 significant bits, so p x 100 is exact and so is this tie test;
                // p = 0.125 gives 12.5, a tie.
                figures.ExactTies += hundredths - std::floor(hundredths) == 0.5L;
                // ShadowLeft's range 20 to 120 maps onto indices 0 to 100; p = -1 gives 70 - (-100
                // / 2) = 120, the last slot.
                ++figures.Positions[left - 20];
            }
    return figures;
}
