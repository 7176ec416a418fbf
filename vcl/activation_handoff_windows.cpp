/*
 * Nothing is followed here, and the successor simply activates itself.
 */
#include "activation_handoff.h"

#include "form.h"

void PrepareActivationHandoff(TUnreportedActivation) {}

void HandActivationOver(QWidget&, TForm& successor) {
    successor.Activate();
}
