/*
 * Scales the day number by 2^-24 into a phase, then returns whether it is positive.
 */
#include "interface_floor.h"

long double DayNumberAsPhase(const TDateParts& Date) {
    return static_cast<long double>(DateToDayNumber(Date.Year, Date.Month, Date.Day)) * 0x1p-24L;
}

std::int32_t PhaseAsLeft(long double Phase) {
    return static_cast<std::int32_t>(Phase > 0);
}
