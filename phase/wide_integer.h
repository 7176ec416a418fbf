// A 128-bit unsigned integer with the few operations that exact extended-precision
// arithmetic needs, written in plain 64-bit operations so that it works with every compiler.
#pragma once

#include <bit>
#include <cstdint>

namespace phase {

struct UInt128 {
    std::uint64_t High;
    std::uint64_t Low;
};

constexpr UInt128 MultiplyWide(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t mask = 0xFFFF'FFFFu;
    const std::uint64_t aLow = a & mask, aHigh = a >> 32;
    const std::uint64_t bLow = b & mask, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highHigh = aHigh * bHigh;
    // The middle column collects the cross products' low halves and the carry out of lowLow.
    const std::uint64_t middle = (lowLow >> 32) + (highLow & mask) + (lowHigh & mask);
    return {highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & mask)};
}

constexpr UInt128 Add(UInt128 a, std::uint64_t b) {
    const std::uint64_t low = a.Low + b;
    return {a.High + (low < b ? 1u : 0u), low};
}

constexpr int BitWidth(UInt128 value) {
    return value.High != 0 ? 64 + std::bit_width(value.High) : std::bit_width(value.Low);
}

}  // namespace phase
