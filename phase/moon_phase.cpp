#include <cmath>

#include "moon_phase.h"
#include "phase_steps.h"
#include "real6_rounding.h"

namespace phase {
namespace {

// 4.867 and 1 / 29.53058, each the extended-format value nearest to it
// (80-bit forms 4001 9BBE76C8B4395810 and 3FFA 8AB4241C030BEFB3).
constexpr ExtendedReal kEpochOffset{0x9BBE76C8B4395810u, 2 - 63};
constexpr ExtendedReal kCyclesPerDay{0x8AB4241C030BEFB3u, -5 - 63};

}  // namespace

ExtendedReal CyclesSinceEpoch(std::int32_t dayNumber) {
    const ExtendedReal t = AddToInteger(static_cast<std::uint32_t>(dayNumber), kEpochOffset);
    return Multiply(t, kCyclesPerDay);
}

ExtendedReal RoundToReal6Precision(ExtendedReal x) {
    const Significand40 rounded = RoundTo40Bits(x.Significand);
    return {rounded.Bits << 24, x.Exponent + rounded.ExponentIncrease};
}

long double PhaseOfCycles(ExtendedReal x) {
    const int fractionBits = -x.Exponent;
    const std::uint64_t fraction = x.Significand & ((std::uint64_t{1} << fractionBits) - 1);
    const std::int64_t twiceFractionLessOne =   // (2f - 1) in units of 2^(1 - fractionBits)
        static_cast<std::int64_t>(fraction) - (std::int64_t{1} << (fractionBits - 1));
    // With x >= 2^15 at most 24 bits of the 40 are fraction bits, so p is a whole multiple of
    // 2^-24 and the shift below drops only zeros.
    return static_cast<long double>(twiceFractionLessOne >> (fractionBits - 25)) * 0x1p-24L;
}

}  // namespace phase

long double MoonPhase(const TDateParts& Date) {
    const TDateParts date = Date;
    const std::int32_t dayNumber = DateToDayNumber(date.Year, date.Month, date.Day);
    const phase::ExtendedReal x = phase::RoundToReal6Precision(phase::CyclesSinceEpoch(dayNumber));
    return phase::PhaseOfCycles(x);  // at most 24 significant bits: a 6-byte real holds it unchanged
}

std::int32_t phase::RoundedHundredths(long double phase) {
    // lrint rounds in the current mode, which the program leaves at the default: to nearest,
    // ties to even. Unlike nearbyint it need not save and restore the floating-point state.
    return static_cast<std::int32_t>(std::lrint(phase * 100));
}

std::int32_t ShadowLeft(long double Phase) {
    constexpr std::int32_t kMoonLeft = 70;  // where the shadow covers the moon exactly
    return kMoonLeft - phase::RoundedHundredths(Phase) / 2;  // truncating: -1, 0 and 1 all cover it
}
