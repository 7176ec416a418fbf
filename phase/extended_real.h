// Positive numbers of the x87 extended format (a 64-bit significand), held and computed in
// integers, so that the rounding of every step is the same on every processor and compiler.
#pragma once

#include <cmath>
#include <cstdint>

#include "wide_integer.h"

namespace phase {

// Significand x 2^Exponent, the significand's top bit set.
struct ExtendedReal {
    std::uint64_t Significand;
    std::int32_t Exponent;
};

// value x 2^exponent rounded to a 64-bit significand, ties to even; value must not be 0.
constexpr ExtendedReal RoundToExtended(UInt128 value, std::int32_t exponent) {
    const int dropped = BitWidth(value) - 64;
    if (dropped <= 0)  // fits: only normalise
        return {value.Low << -dropped, exponent + dropped};
    const std::uint64_t kept = dropped == 64 ? value.High : (value.High << (64 - dropped)) | (value.Low >> dropped);
    const std::uint64_t droppedBits = dropped == 64 ? value.Low : value.Low & ((std::uint64_t{1} << dropped) - 1);
    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    // Computed without branches: which way a rounding goes is as good as random.
    const std::uint64_t roundUp = std::uint64_t{droppedBits > half} | (std::uint64_t{droppedBits == half} & kept);
    const std::uint64_t rounded = kept + (roundUp & 1);
    if (rounded == 0)  // all ones carried out: the next power of two
        return {std::uint64_t{1} << 63, exponent + dropped + 1};
    return {rounded, exponent + dropped};
}

// integer + addend, rounded; the addend's exponent must lie between -63 and -1.
constexpr ExtendedReal AddToInteger(std::uint32_t integer, ExtendedReal addend) {
    const int shift = -addend.Exponent;  // the integer in units of the addend's last place
    const UInt128 scaledInteger{std::uint64_t{integer} >> (64 - shift), std::uint64_t{integer} << shift};
    return RoundToExtended(Add(scaledInteger, addend.Significand), addend.Exponent);
}

// a x b, rounded.
constexpr ExtendedReal Multiply(ExtendedReal a, ExtendedReal b) {
    return RoundToExtended(MultiplyWide(a.Significand, b.Significand), a.Exponent + b.Exponent);
}

// Exact where long double has a significand of 64 bits or more, otherwise rounded.
inline long double ToLongDouble(ExtendedReal value) {
    return std::ldexp(static_cast<long double>(value.Significand), value.Exponent);
}

}  // namespace phase
