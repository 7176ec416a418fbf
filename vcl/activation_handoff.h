// Handing the activation on: the window system activated a window that may not take it, a
// window under a modal form, and another window of the program takes it in its stead. A window
// asking to be activated is refused by some window systems unless it proves a recent input
// of the user's, so the request is made on behalf of the window that was just activated.
#pragma once

class QWidget;
class TForm;

// To be called before the activations to hand over: on Wayland, the keyboard's arrivals are
// followed from then on.
void PrepareActivationHandoff();

void HandActivationOver(QWidget& activated, TForm& successor);
