// The steps from a day number to the phase value, one function each, for the census and tests.
#pragma once

#include <cstdint>

#include "extended_real.h"

namespace phase {

// x = (N + 4.867) x (1 / 29.53058), both steps rounded in the extended format: cycles of the
// moon since a fixed new moon.
ExtendedReal CyclesSinceEpoch(std::int32_t dayNumber);

// x cut to the 40 significant bits of a 6-byte real.
ExtendedReal RoundToReal6Precision(ExtendedReal x);

// p = 2 x (fractional part of x) - 1, exact; x must lie between 2^15 and 2^38.
long double PhaseOfCycles(ExtendedReal x);

// a = p x 100 rounded to the nearest integer, ties to even.
std::int32_t RoundedHundredths(long double phase);

}  // namespace phase
