/*
 * Sends nothing, so the caller always lets Qt send its own event.
 */
#include "description_change_signal.h"

bool SendDescriptionChange(QAccessibleInterface&) {
    return false;
}
