#include "activation_handoff.h"

#include "form.h"

void PrepareActivationHandoff() {}

void HandActivationOver(QWidget&, TForm& successor) {
    successor.Activate();
}
