/*
 * Tests DateToDayNumber against fixed anchors and against counting one day at a time. Month 0
 * means December of the year before, and days past a month's end or day 0 roll over into the next
 * or previous month. DaysInMonth gives real month lengths, so the full walk steps through real
 * dates only.
 */
#include <gtest/gtest.h>

#include "moon_phase.h"

namespace {

struct Date {
    int Year, Month, Day;
};

int DaysInMonth(int year, int month) {
    // Index 0 repeats December's 31 so that month 0 is looked up like the others; February's 28
    // becomes 29 in leap years.
    constexpr int kLengths[] = {31, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};  // month 0 is December
    // The Gregorian rule: 2000 is a leap year and 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kLengths[month];
}

std::int32_t DayNumber(Date date) {
    return DateToDayNumber(date.Year, date.Month, date.Day);
}

TEST(DayNumber, Anchors) {
    EXPECT_EQ(DayNumber({2000, 1, 1}), 2451545);
    EXPECT_EQ(DayNumber({1, 1, 1}), 1721426);
    EXPECT_EQ(DayNumber({0, 3, 1}), 1721120);
    EXPECT_EQ(DayNumber({65535, 12, 31}), 25657591);
}

// Year 0 may be given, and dates before its March count back from 1 March, 1721120. Day 0 of month
// 0 is 1721028, which is 31 days before 31 of month 0.
TEST(DayNumber, TheMonthsBeforeMarchOfYearZeroCountBackFromIt) {
    EXPECT_EQ(DayNumber({0, 2, 29}), 1721119);
    EXPECT_EQ(DayNumber({0, 1, 1}), 1721060);
    EXPECT_EQ(DayNumber({0, 0, 31}), 1721059);
    EXPECT_EQ(DayNumber({0, 0, 0}), 1721028);
}

// Each case must land on the same day number as its real date; 2001-02-31 is 3 days past 28
// February, so it equals 3 March.
TEST(DayNumber, OutOfRangeDaysAndMonthsCountOn) {
    const struct {
        Date Given, SameDayAs;
    } cases[] = {
        {{2001, 2, 31}, {2001, 3, 3}},    // common year
        {{2000, 2, 31}, {2000, 3, 2}},    // leap year
        {{1999, 2, 30}, {1999, 3, 2}},
        {{1900, 2, 29}, {1900, 3, 1}},    // a century is no leap year...
        {{2000, 4, 31}, {2000, 5, 1}},
        {{2000, 3, 0}, {2000, 2, 29}},    // day 0 is the last day of the month before
        {{2000, 1, 0}, {1999, 12, 31}},
        {{2000, 0, 15}, {1999, 12, 15}},  // month 0 is December of the year before
        {{1, 0, 31}, {0, 12, 31}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DayNumber(c.Given), DayNumber(c.SameDayAs))
            << c.Given.Year << "-" << c.Given.Month << "-" << c.Given.Day;
}

// For every year and month 0 to 12, day d must equal day 0 plus d up to 31, even past the month's
// real length; ASSERT stops at the first failure rather than reporting millions.
TEST(DayNumber, RisesByOnePerDayOfTheMonthOverTheWholeDomain) {
    for (int year = 0; year <= 65535; ++year)
        for (int month = 0; month <= 12; ++month) {
            const std::int32_t first = DateToDayNumber(year, month, 0);
            for (int day = 1; day <= 31; ++day)
                ASSERT_EQ(DateToDayNumber(year, month, day), first + day) << year << "-" << month;
        }
}

TEST(DayNumber, RisesByOneFromEachRealDateToTheNextOverTheWholeDomain) {
    // From 1 December of the year before year 0 (month 0 of year 0) to 31 December 65535.
    std::int32_t previous = DayNumber({0, 0, 1}) - 1;
    auto expectNext = [&previous](Date date) {
        const std::int32_t n = DayNumber(date);
        ASSERT_EQ(n, previous + 1) << date.Year << "-" << date.Month << "-" << date.Day;
        previous = n;
    };
    // The walk first covers month 0 of year 0, the December before it, and then every real date up
    // to the end of year 65535.
    for (int day = 1; day <= 31; ++day)
        expectNext({0, 0, day});
    for (int year = 0; year <= 65535; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= DaysInMonth(year, month); ++day)
                expectNext({year, month, day});
    // The walk must end on the anchor given for 31 December 65535, tying the step-by-step count to
    // the fixed value.
    EXPECT_EQ(previous, 25657591);
}

}  // namespace
