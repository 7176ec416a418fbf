// Handing the activation on: the window system activated a window that may not take it, a
// window under a modal form, and another window of the program takes it in its stead. A window
// asking to be activated is refused by some window systems unless it proves a recent input
// of the user's, so the request is made on behalf of the window that was just activated.
#pragma once

class QWidget;
class TForm;

// Told of a window the window system gave the keyboard to where Qt reports no activation of
// it. On Wayland Qt reports an activation only once a round trip to the compositor confirms
// it, and none at all when the keyboard left the window it counts as active and came back
// before the round trip ended.
using TUnreportedActivation = void (*)(QWidget& window);

// To be called before the activations to hand over, with whom to tell of those Qt does not
// report: on Wayland, the keyboard's arrivals are followed from then on.
void PrepareActivationHandoff(TUnreportedActivation unreported);

void HandActivationOver(QWidget& activated, TForm& successor);
