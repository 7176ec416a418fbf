// The run-time library's date routines: today's date on the local clock, and a date split
// into year, month and day. Tests replace the clock.
#pragma once

#include <QDate>

#include <cstdint>
#include <functional>

QDate Date();

// Years are counted as the Gregorian calendar counted on before its introduction, with a year 0
// before the year 1.
void DecodeDate(const QDate& date, std::uint16_t& Year, std::uint16_t& Month, std::uint16_t& Day);

// Replaces the clock that Date reads; an empty function restores the local clock.
void SetClock(std::function<QDate()> clock);
