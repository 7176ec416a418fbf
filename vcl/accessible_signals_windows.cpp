/*
 * Windows has no AT-SPI bridge: both senders send nothing and return false.
 */
#include "accessible_signals.h"

bool SendDescriptionChange(QAccessibleInterface&) {
    return false;
}

bool SendVisibleChange(QAccessibleInterface&, bool) {
    return false;
}
