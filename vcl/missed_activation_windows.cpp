#include "missed_activation.h"

// Windows reports every activation.
void CatchMissedActivations(QObject&) {}
