/*
 * Converts between long double and the 6-byte real. ToReal6 takes the magnitude's binary fraction
 * from frexp, rounds its 64-bit significand with the same RoundTo40Bits the phase route uses,
 * biases the exponent and packs the 39 fraction bits behind the exponent byte. FromReal6 unpacks
 * the same layout and rebuilds the value with ldexp.
 */
#include "real6.h"

#include <cmath>
#include <stdexcept>

#include "real6_rounding.h"

namespace {

constexpr int kExponentBias = 129;
constexpr int kFractionBits = 39;
constexpr std::uint8_t kSignBit = 0x80;

}  // namespace

TReal6 ToReal6(long double Value) {
    if (std::isnan(Value))
        throw std::domain_error("a 6-byte real has no NaN");
    if (std::isinf(Value))
        throw std::overflow_error("a 6-byte real has no infinity");
    TReal6 result{};
    if (Value == 0)
        return result;

    int binaryExponent = 0;  // |Value| = fraction x 2^binaryExponent, 0.5 <= fraction < 1
    const long double fraction = std::frexp(std::fabs(Value), &binaryExponent);
    // The fraction lies in [0.5, 1), so fraction x 2^64 fits a uint64_t with its top bit set.
    const auto significand64 = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const phase::Significand40 rounded = phase::RoundTo40Bits(significand64);

    // Biased exponent: Value = 1 gives fraction 0.5 and binaryExponent 1, so 1 - 1 + 0 + 129 =
    // 129.
    const int exponent = binaryExponent - 1 + rounded.ExponentIncrease + kExponentBias;
    // Too small for the format: all six bytes 0, read back as +0.
    if (exponent <= 0)
        return result;
    if (exponent > 255)
        throw std::overflow_error("magnitude too large for a 6-byte real");

    // The leading bit is implied by a non-zero exponent byte and is not stored.
    const std::uint64_t storedFraction = rounded.Bits - (std::uint64_t{1} << kFractionBits);
    result.Bytes[0] = static_cast<std::uint8_t>(exponent);
    for (int i = 1; i <= 5; ++i)
        result.Bytes[i] = static_cast<std::uint8_t>(storedFraction >> (8 * (i - 1)));
    if (std::signbit(Value))
        result.Bytes[5] |= kSignBit;
    return result;
}

long double FromReal6(TReal6 Value) {
    const int exponent = Value.Bytes[0];
    if (exponent == 0)
        return 0.0L;
    std::uint64_t storedFraction = Value.Bytes[5] & ~kSignBit;
    for (int i = 4; i >= 1; --i)
        storedFraction = (storedFraction << 8) | Value.Bytes[i];
    const std::uint64_t significand = storedFraction | (std::uint64_t{1} << kFractionBits);
    // With exponent byte 129 and fraction 0 this is 2^39 x 2^(129 - 129 - 39) = 1.
    const long double magnitude =
        std::ldexp(static_cast<long double>(significand), exponent - kExponentBias - kFractionBits);
    return (Value.Bytes[5] & kSignBit) != 0 ? -magnitude : magnitude;
}
