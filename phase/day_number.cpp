#include "moon_phase.h"

// With one 400-year cycle (146097 days) added to the year, every operand below is
// non-negative, even for January and February of year 0, so plain division serves.
std::int32_t DateToDayNumber(std::int32_t Year, std::int32_t Month, std::int32_t Day) {
    constexpr std::int32_t kCycleYears = 400, kCycleDays = 146097;
    const std::int32_t beforeMarch = Month <= 2 ? 1 : 0;     // January and February end the year before
    const std::int32_t year = Year - beforeMarch + kCycleYears;
    const std::int32_t monthFromMarch = Month + 12 * beforeMarch - 3;  // March 0 .. February 11
    const std::int32_t century = year / 100;
    const std::int32_t yearOfCentury = year % 100;
    return century * 146097 / 4                 // days in the whole centuries, leap rules included
           + yearOfCentury * 1461 / 4           // days in the whole years of this century
           + (monthFromMarch * 153 + 2) / 5     // days in the whole months since March
           + Day + 1721119 - kCycleDays;        // 1721119 is the day number of 0 March of year 0
}
