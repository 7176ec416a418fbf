// From a calendar date to the place of the shadow disc: the day number, the 6-byte real
// that fixes the rounding, the phase and the shadow's left edge. Standard C++ only.
#pragma once

#include <array>
#include <cstdint>

// A calendar date of the Gregorian calendar counted on before its introduction (year 0 exists).
struct TDateParts {
    std::uint16_t Day;
    std::uint16_t Month;
    std::uint16_t Year;
};

// The 6-byte real: byte 0 the exponent biased by 129 (0 means zero), bytes 1 to 5 the 39
// fraction bits from the least significant up, the top bit of byte 5 the sign.
struct TReal6 {
    std::array<std::uint8_t, 6> Bytes;
};

// Rounds to 40 significant bits, ties away from zero. A magnitude below 2^-128 gives all six
// bytes 0; from 2^127 on, and for infinities, throws std::overflow_error; NaN throws
// std::domain_error.
TReal6 ToReal6(long double Value);

// Exact. An exponent byte of 0 reads as +0 whatever the other bytes hold.
long double FromReal6(TReal6 Value);

// The Julian Day Number of a date. Day 0 is the last day of the month before, a day past the
// end of its month counts on into the next, Month 0 is December of the year before.
std::int32_t DateToDayNumber(std::int32_t Year, std::int32_t Month, std::int32_t Day);

// The phase value p, -1 <= p < 1, held exactly by a TReal6: -1 and 1 are full moon, 0 new moon.
long double MoonPhase(const TDateParts& Date);

// The Left of the shadow disc for a phase value, 20 to 120; 70 covers the moon exactly.
std::int32_t ShadowLeft(long double Phase);
