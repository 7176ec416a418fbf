// The window system a program starts on, chosen before Qt starts, where the platform has more
// than one: on Linux, X11 or Wayland (window_system_linux.h); on Windows there is nothing to
// choose.
#pragma once

// To be called before the Qt application exists: sets QT_QPA_PLATFORM where Qt's own choice
// would not serve.
void ChooseWindowSystem();

// Whether the running Qt application is native on Wayland, where the compositor alone places
// windows, rather than on X11, where a program places its own.
bool RunsOnWayland();
