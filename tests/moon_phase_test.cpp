/*
 * Checks the moon phase computation step by step against a table of dates, then across every date
 * the fields can hold. Each table row is traced through the day number, the cycles since the epoch
 * rounded to six-byte precision, the phase p, its hundredths rounded half to even, the offset as
 * half of that, and the shadow's left edge. Other tests show that the six-byte rounding changes
 * some results, that halfway hundredths go to the even neighbour, that a day past a month's end
 * counts on into the next month, and that the integer arithmetic matches a 64-bit-significand long
 * double where there is one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "moon_phase.h"
#include "phase_steps.h"
#include "real6.h"

namespace {

TDateParts MakeDate(int year, int month, int day) {
    // TDateParts takes day, month and year in that order, so the arguments are reversed here.
    return {static_cast<std::uint16_t>(day), static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(year)};
}

// p is a whole multiple of 2^-24; PhaseTimes2To24 is the exact p, the decimals are as published.
struct DateCase {
    int Year, Month, Day;
    std::int32_t DayNumber;
    double Cycles;  // x after the 6-byte rounding, to 9 decimals
    std::int32_t PhaseTimes2To24;
    double Hundredths;  // h = p x 100, to 6 decimals
    std::int32_t RoundedHundredths, Offset, Left;
};

// Left is 70 minus Offset in every row. For 1997-6-5, p = -90436 / 2^24 gives h = -0.539041, which
// rounds to -1; -1 / 2 is 0, so Left is 70.
const DateCase kDates[] = {
    {0, 3, 1, 1721120, 58282.799288034, 10042440, 59.857607, 60, 30, 40},
    {138, 12, 24, 1771821, 59999.697499990, 6627000, 39.499998, 39, 19, 51},
    {1119, 3, 7, 2129831, 72123.062500000, -14680064, -87.500000, -88, -44, 114},
    {1997, 6, 5, 2450605, 82985.497304797, -90436, -0.539041, -1, 0, 70},
    {1999, 3, 2, 2451240, 83007.000438213, -16762512, -99.912357, -100, -50, 120},
    {1999, 11, 8, 2451491, 83015.500101924, 3420, 0.020385, 0, 0, 70},
    {2000, 1, 6, 2451550, 83017.498030901, -66072, -0.393820, 0, 0, 70},
    {2000, 1, 21, 2451565, 83018.005978942, -16576596, -98.804212, -99, -49, 119},
    {2000, 7, 16, 2451742, 83023.999765635, 16769352, 99.953127, 100, 50, 20},
    {2001, 2, 31, 2451972, 83031.788302183, 9673816, 57.660437, 58, 29, 41},
    {2149, 7, 13, 2506160, 84866.767500043, 8975812, 53.500009, 54, 27, 43},
    {19400, 6, 9, 8806924, 298230.812500000, 10485760, 62.500000, 62, 31, 39},
    {65535, 12, 31, 25657591, 868848.355400085, -4851968, -28.919983, -29, -14, 84},
};

TEST(MoonPhase, EveryStepOfTheKnownDates) {
    for (const DateCase& c : kDates) {
        SCOPED_TRACE(testing::Message() << c.Year << "-" << c.Month << "-" << c.Day);
        const std::int32_t n = DateToDayNumber(c.Year, c.Month, c.Day);
        EXPECT_EQ(n, c.DayNumber);
        const long double x = phase::ToLongDouble(phase::RoundToReal6Precision(phase::CyclesSinceEpoch(n)));
        EXPECT_NEAR(static_cast<double>(x), c.Cycles, 1e-9);
        const long double p = MoonPhase(MakeDate(c.Year, c.Month, c.Day));
        EXPECT_EQ(p, std::ldexp(static_cast<long double>(c.PhaseTimes2To24), -24));
        EXPECT_NEAR(static_cast<double>(p * 100), c.Hundredths, 1e-6);
        const std::int32_t a = phase::RoundedHundredths(p);
        EXPECT_EQ(a, c.RoundedHundredths);
        // Integer division truncates toward zero: -1 / 2 is 0, -99 / 2 is -49 and 39 / 2 is 19.
        EXPECT_EQ(a / 2, c.Offset);
        EXPECT_EQ(ShadowLeft(p), c.Left);
    }
}

TEST(MoonPhase, TheSixByteRoundingDecidesSomePositions) {
    // Without the rounding x would be 59999.697500015 and 84866.767499995.
    for (const auto& [year, month, day, unrounded] :
         {std::tuple{138, 12, 24, 59999.697500015}, std::tuple{2149, 7, 13, 84866.767499995}}) {
        const auto x = phase::CyclesSinceEpoch(DateToDayNumber(year, month, day));
        EXPECT_NEAR(static_cast<double>(phase::ToLongDouble(x)), unrounded, 1e-9);
    }
}

TEST(MoonPhase, HalfwayHundredthsRoundToEven) {
    const struct {
        long double Phase;
        std::int32_t Rounded, Left;
    } cases[] = {{0.125L, 12, 64}, {0.375L, 38, 51}, {-0.625L, -62, 101}, {-0.875L, -88, 114}, {0.995L, 100, 20}};
    for (const auto& c : cases) {
        EXPECT_EQ(phase::RoundedHundredths(c.Phase), c.Rounded) << static_cast<double>(c.Phase);
        EXPECT_EQ(ShadowLeft(c.Phase), c.Left) << static_cast<double>(c.Phase);
    }
}

TEST(MoonPhase, DatesThatShareAPosition) {
    // 1999 has no February 29, so February 30 lands on March 2; in the same way, 2001-2-31 lands
    // on 2001-3-3.
    EXPECT_EQ(MoonPhase(MakeDate(1999, 2, 30)), MoonPhase(MakeDate(1999, 3, 2)));
    EXPECT_EQ(MoonPhase(MakeDate(2001, 2, 31)), MoonPhase(MakeDate(2001, 3, 3)));
}

// The integer arithmetic against the processor's own extended format, where long double is it.
TEST(MoonPhase, IntegerStepsAgreeWithExtendedHardwareForEveryDayNumber) {
    if (std::numeric_limits<long double>::digits != 64)
        GTEST_SKIP() << "long double is not the 64-bit-significand format here";
    // The constants are written as exact 64-bit significands scaled by powers of two, so no
    // decimal conversion takes part. Being volatile, they are read at run time, so each product
    // below is done by the hardware.
    const volatile long double epochOffset = std::ldexp(static_cast<long double>(0x9BBE76C8B4395810u), -61);
    const volatile long double cyclesPerDay = std::ldexp(static_cast<long double>(0x8AB4241C030BEFB3u), -68);
    // ASSERT_EQ stops the test at the first day number where the two results differ.
    for (std::int32_t n = DateToDayNumber(0, 0, 0); n <= DateToDayNumber(65535, 12, 31); ++n) {
        const long double t = n + epochOffset;
        const long double hardware = t * cyclesPerDay;
        ASSERT_EQ(phase::ToLongDouble(phase::CyclesSinceEpoch(n)), hardware) << n;
    }
}

TEST(MoonPhase, EveryInputGivesAStorablePhaseAndAPlaceOnTheWindow) {
    // Months 0 to 12 and days 0 to 31 include the zero and overflowing values, 65536 × 13 × 32 =
    // 27,262,976 dates in all.
    for (int year = 0; year <= 65535; ++year)
        for (int month = 0; month <= 12; ++month)
            for (int day = 0; day <= 31; ++day) {
                const long double p = MoonPhase(MakeDate(year, month, day));
                ASSERT_TRUE(p >= -1 && p < 1) << year << "-" << month << "-" << day;
                // The phase must come back unchanged through the six-byte format.
                ASSERT_EQ(FromReal6(ToReal6(p)), p) << year << "-" << month << "-" << day;
                const std::int32_t left = ShadowLeft(p);
                // A left edge from 20 to 120 is an offset from 50 down to -50 from 70.
                ASSERT_TRUE(left >= 20 && left <= 120) << year << "-" << month << "-" << day;
            }
}

}  // namespace
