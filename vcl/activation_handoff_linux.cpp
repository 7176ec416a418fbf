/*
 * On Wayland both steps go to the Wayland activation object; elsewhere nothing is followed and the
 * successor activates itself.
 */
#include "activation_handoff.h"

#include <QGuiApplication>
#include <QWidget>

#include "form.h"
#include "wayland_activation_linux.h"

namespace {

bool OnWayland() { return QGuiApplication::platformName() == "wayland"; }

}  // namespace

void PrepareActivationHandoff(TUnreportedActivation unreported) {
    if (OnWayland())
        TWaylandActivation::Instance().TellUnreportedActivations(unreported);
}

void HandActivationOver(QWidget& activated, TForm& successor) {
    // When the Wayland handover returns false, the successor is activated directly.
    if (OnWayland() && TWaylandActivation::Instance().HandOver(activated, successor))
        return;
    successor.Activate();
}
