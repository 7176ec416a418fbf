// The one rounding into the 6-byte real: a 64-bit significand cut to its top 40 bits, with the
// first bit cut off added back (to nearest, ties away from zero).
#pragma once

#include <cstdint>

namespace phase {

struct Significand40 {
    std::uint64_t Bits;              // 2^39 <= Bits < 2^40
    std::int32_t ExponentIncrease;   // 1 when the rounding carried out of the 40 bits
};

constexpr Significand40 RoundTo40Bits(std::uint64_t significand64) {
    const std::uint64_t rounded = (significand64 >> 24) + ((significand64 >> 23) & 1);
    const std::uint64_t carry = rounded >> 40;  // 2^40 becomes 2^39 one exponent higher
    return {rounded >> carry, static_cast<std::int32_t>(carry)};
}

}  // namespace phase
