// The cheapest functions with the signatures of MoonPhase and ShadowLeft: the day number
// passed through a long double result and a long double argument and nothing else. Timing
// them shows what the interface itself costs on this processor.
#pragma once

#include <cstdint>

#include "moon_phase.h"

long double DayNumberAsPhase(const TDateParts& Date);
std::int32_t PhaseAsLeft(long double Phase);
