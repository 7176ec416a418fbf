// Counts, over every date of years 0 to 65535, where the phase arithmetic is delicate: the dates
// whose shadow position depends on the 6-byte rounding, on extended precision, or on a tie.
#pragma once

#include <array>
#include <cstdint>

struct CensusFigures {
    std::int64_t Inputs = 0;
    std::int64_t Step4Sensitive = 0;          // position changes when x keeps its full precision
    std::int64_t DoubleXDiffers = 0;          // the 40-bit x changes when computed in IEEE double
    std::int64_t DoublePositionDiffers = 0;   // ... and the position with it
    std::int64_t ExactTies = 0;               // p x 100 lies exactly halfway between two integers
    std::array<std::int64_t, 101> Positions{};  // how often each Left from 20 to 120 occurs
};

// Years 0 to lastYear, months 1 to 12, days 1 to 31.
CensusFigures TakeCensus(int lastYear);
