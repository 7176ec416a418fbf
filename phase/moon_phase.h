// From a calendar date to the place of the shadow disc: the day number, the phase and the
// shadow's left edge. Standard C++ only.
#pragma once

#include <cstdint>

// A calendar date of the Gregorian calendar counted on before its introduction (year 0 exists).
struct TDateParts {
    std::uint16_t Day;
    std::uint16_t Month;
    std::uint16_t Year;
};

// The Julian Day Number of a date. Day 0 is the last day of the month before, a day past the
// end of its month counts on into the next, Month 0 is December of the year before.
std::int32_t DateToDayNumber(std::int32_t Year, std::int32_t Month, std::int32_t Day);

// The phase value p, -1 <= p < 1, held exactly by a 6-byte real (real6.h): -1 and 1 are full moon, 0 new moon.
long double MoonPhase(const TDateParts& Date);

// The Left of the shadow disc for a phase value, 20 to 120; 70 covers the moon exactly.
std::int32_t ShadowLeft(long double Phase);
