// The 6-byte real, the format whose precision fixes the phase's rounding: conversions into it
// and out of it, for the tests and the census that check that rounding. Standard C++ only.
#pragma once

#include <array>
#include <cstdint>

// Byte 0 the exponent biased by 129 (0 means zero), bytes 1 to 5 the 39 fraction bits from the
// least significant up, the top bit of byte 5 the sign.
struct TReal6 {
    std::array<std::uint8_t, 6> Bytes;
};

// Rounds to 40 significant bits, ties away from zero. A magnitude below 2^-128 gives all six
// bytes 0; from 2^127 on, and for infinities, throws std::overflow_error; NaN throws
// std::domain_error.
TReal6 ToReal6(long double Value);

// Exact. An exponent byte of 0 reads as +0 whatever the other bytes hold.
long double FromReal6(TReal6 Value);
