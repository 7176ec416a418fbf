/*
 * Windows has no session bus to choose, so nothing is set.
 */
#include "session_bus.h"

void UseOnlyARunningSessionBus() {}
