// The activations the window system makes that Qt loses. Qt's X11 plugin, when a window loses
// the keyboard focus, waits a moment for another of the program's windows to report it, and
// else counts no window active; it reports the window it asked the window manager to activate
// as active already when it hears its own request, which stops no such wait; and it ignores
// the focus that follows the pointer. So when a dialog closes, its owner, activated at the
// program's own request, may be counted inactive a moment later, while the keyboard, which the
// window system gave it in a way Qt ignored, stays with it.
#pragma once

class QObject;

// From now on, while context lives, each time Qt comes to count no window active it asks the
// window system, and where the keyboard is with one of the program's windows all the same,
// tells Qt of that window's activation. Does nothing where the window system reports every
// activation.
void CatchMissedActivations(QObject& context);
