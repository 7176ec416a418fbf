/*
 * Tests two date helpers: Date() reads a clock function that SetClock replaces, and DecodeDate
 * splits a QDate into unsigned year, month and day.
 */
#include <gtest/gtest.h>

#include "date.h"

namespace {

TEST(Date, ReadsTheReplaceableClock) {
    SetClock([] { return QDate(1997, 12, 30); });
    EXPECT_EQ(Date(), QDate(1997, 12, 30));
    // An empty function restores the default clock, which follows the real current date.
    SetClock({});
    EXPECT_EQ(Date(), QDate::currentDate());
}

struct TDecodeCase {
    QDate date;
    std::uint16_t year, month, day;
};

TEST(Date, DecodeDateSplitsYearMonthDayCountingTheYearZero) {
    // QDate has no year 0: the year before the year 1 is its -1.
    const TDecodeCase cases[] = {
        {QDate(2026, 2, 28), 2026, 2, 28},
        {QDate::fromJulianDay(1721120), 0, 3, 1},
        {QDate::fromJulianDay(1721425), 0, 12, 31},
        {QDate::fromJulianDay(1721060), 0, 1, 1},
        {QDate(1, 1, 1), 1, 1, 1},
        {QDate(65535, 12, 31), 65535, 12, 31},
    };
    for (const TDecodeCase& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        // Seeding the outputs with 99 shows that DecodeDate writes each of them, a zero year
        // included.
        std::uint16_t year = 99, month = 99, day = 99;
        DecodeDate(c.date, year, month, day);
        EXPECT_EQ(year, c.year);
        EXPECT_EQ(month, c.month);
        EXPECT_EQ(day, c.day);
    }
}

}  // namespace
