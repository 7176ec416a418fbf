#include "window_system.h"

// Qt has one window system on Windows. A session's DISPLAY or XDG_SESSION_TYPE, which Wine
// passes on from the desktop it runs in, means nothing here.
void ChooseWindowSystem() {}

bool RunsOnWayland() {
    return false;
}
