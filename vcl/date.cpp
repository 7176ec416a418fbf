#include "date.h"

#include <utility>

namespace {

std::function<QDate()>& Clock() {
    static std::function<QDate()> clock;
    return clock;
}

}  // namespace

QDate Date() {
    return Clock() ? Clock()() : QDate::currentDate();
}

void DecodeDate(const QDate& date, std::uint16_t& Year, std::uint16_t& Month, std::uint16_t& Day) {
    // QDate counts no year 0: its year -1 is the one before the year 1.
    const int year = date.year() < 0 ? date.year() + 1 : date.year();
    Year = static_cast<std::uint16_t>(year);
    Month = static_cast<std::uint16_t>(date.month());
    Day = static_cast<std::uint16_t>(date.day());
}

void SetClock(std::function<QDate()> clock) {
    Clock() = std::move(clock);
}
