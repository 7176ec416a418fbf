// The choice between X11 and Wayland. Qt goes to Wayland whenever a session announces one
// (WAYLAND_DISPLAY, or XDG_SESSION_TYPE=wayland); where Qt's Wayland plugin is not installed,
// or no compositor listens on the announced socket, it complains on stderr at every start and
// then falls back to X11. The program goes to X11 directly instead.
#pragma once

#include <string>

// What the choice depends on, as read from the environment and the file system.
struct TWindowSystemFacts {
    std::string chosenPlatform;  // QT_QPA_PLATFORM: the user's own choice, which always stands
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    std::string sessionType;     // XDG_SESSION_TYPE
    std::string x11Display;      // DISPLAY
    bool waylandPluginInstalled = false;
    bool waylandSocketPresent = false;
};

TWindowSystemFacts ReadWindowSystemFacts();

// The platform to give Qt in place of its own choice, or an empty string to leave Qt's.
std::string PlatformInsteadOfQtsChoice(const TWindowSystemFacts& facts);
