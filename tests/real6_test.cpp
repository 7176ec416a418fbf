#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "moon_phase.h"
#include "phase_steps.h"
#include "real6.h"

namespace {

using Bytes = std::array<std::uint8_t, 6>;

TEST(Real6, ExactBytesOfKnownValues) {
    const struct {
        long double Value;
        Bytes Expected;
    } cases[] = {
        {0.0L, {0, 0, 0, 0, 0, 0}},
        {-0.0L, {0, 0, 0, 0, 0, 0}},
        {1.0L, {0x81, 0, 0, 0, 0, 0}},
        {-0.875L, {0x80, 0, 0, 0, 0, 0xE0}},
        {2.0L, {0x82, 0, 0, 0, 0, 0}},
        {1.0L + 0x1p-39L, {0x81, 1, 0, 0, 0, 0}},         // the lowest fraction bit
        {0x1p-128L, {1, 0, 0, 0, 0, 0}},                   // the smallest magnitude
        {0x1.fffffffffep126L, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},  // the largest
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToReal6(c.Value).Bytes, c.Expected) << static_cast<double>(c.Value);
}

TEST(Real6, RoundsToFortyBitsTiesAwayFromZero) {
    const long double half = 0x1p-40L;  // half the last place of a 40-bit significand at 1
    const long double below = std::numeric_limits<long double>::epsilon();
    const struct {
        long double Value, Expected;
    } cases[] = {
        {1 + half, 1 + 2 * half},               // a tie goes up
        {-(1 + half), -(1 + 2 * half)},         // and away from zero when negative
        {1 + half - below, 1},                  // just below a tie goes down
        {1 + 3 * half, 1 + 4 * half},           // ties are not to even
        {2 - half, 2},                          // the carry out of 40 bits raises the exponent
        {0x1p-129L * (2 - half), 0x1p-128L},    // rounding up to the smallest magnitude
        {0x1p-129L, 0},                         // below the smallest magnitude: zero
        {-0x1p-140L, 0},
    };
    for (const auto& c : cases) {
        const long double stored = FromReal6(ToReal6(c.Value));
        EXPECT_EQ(stored, c.Expected) << static_cast<double>(c.Value);
        EXPECT_FALSE(stored == 0 && std::signbit(stored));
    }
}

TEST(Real6, AnExponentByteOfZeroReadsAsPositiveZero) {
    const long double value = FromReal6(TReal6{{0, 0x12, 0x34, 0x56, 0x78, 0xFF}});
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(std::signbit(value));
}

TEST(Real6, TheTopBitOfTheLastByteIsTheSign) {
    EXPECT_EQ(FromReal6(TReal6{{0x81, 0, 0, 0, 0, 0x80}}), -1.0L);
    EXPECT_EQ(FromReal6(TReal6{{0x81, 0, 0, 0, 0, 0x40}}), 1.5L);
}

TEST(Real6, MagnitudesFromTwoToThe127OnCannotBeStored) {
    EXPECT_THROW(ToReal6(0x1p127L), std::overflow_error);
    EXPECT_THROW(ToReal6(-0x1p127L), std::overflow_error);
    EXPECT_THROW(ToReal6(0x1.ffffffffffp126L), std::overflow_error);  // rounds up to 2^127
    EXPECT_THROW(ToReal6(std::numeric_limits<long double>::infinity()), std::overflow_error);
    EXPECT_THROW(ToReal6(std::numeric_limits<long double>::quiet_NaN()), std::domain_error);
    EXPECT_NO_THROW(ToReal6(0x1.fffffffffep126L));
}

TEST(Real6, CyclesOfFirstJanuary2000) {
    const phase::ExtendedReal x = phase::RoundToReal6Precision(phase::CyclesSinceEpoch(2451545));
    const TReal6 stored = ToReal6(phase::ToLongDouble(x));
    EXPECT_EQ(stored.Bytes, (Bytes{0x91, 0x54, 0x13, 0xAA, 0x24, 0x22}));
    EXPECT_EQ(FromReal6(stored), phase::ToLongDouble(x));
}

}  // namespace
