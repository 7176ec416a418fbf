#include <gtest/gtest.h>

#include "date.h"

namespace {

TEST(Date, ReadsTheReplaceableClock) {
    SetClock([] { return QDate(1997, 12, 30); });
    EXPECT_EQ(Date(), QDate(1997, 12, 30));
    SetClock({});
    EXPECT_EQ(Date(), QDate::currentDate());
}

TEST(Date, DecodeDateSplitsYearMonthDay) {
    std::uint16_t year = 0, month = 0, day = 0;
    DecodeDate(QDate(2026, 2, 28), year, month, day);
    EXPECT_EQ(year, 2026);
    EXPECT_EQ(month, 2);
    EXPECT_EQ(day, 28);
}

}  // namespace
