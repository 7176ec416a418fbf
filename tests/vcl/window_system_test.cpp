/*
 * Checks, case by case, which platform PlatformInsteadOfQtsChoice names for a set of window-system
 * facts. The expected answer is "xcb" in the cases where Wayland is announced but cannot serve,
 * and an empty string in all others.
 */
#include <gtest/gtest.h>

#include "window_system_linux.h"

namespace {

struct Case {
    const char* what;
    TWindowSystemFacts facts;
    const char* platform;
};

TEST(WindowSystem, GoesToX11OnlyWhereWaylandIsAnnouncedButCannotServe) {
    const Case cases[] = {
        {"an X11 session", {"", "", "x11", ":0", true, false}, ""},
        {"Wayland with its plugin", {"", "wayland-0", "wayland", ":0", true, true}, ""},
        {"Wayland without the plugin", {"", "wayland-0", "wayland", ":0", false, true}, "xcb"},
        {"a Wayland socket that is gone", {"", "wayland-0", "", ":0", true, false}, "xcb"},
        {"only the session type says Wayland", {"", "", "wayland", ":0", false, false}, "xcb"},
        {"no X display to go to", {"", "wayland-0", "wayland", "", false, true}, ""},
        {"the user's own choice", {"wayland", "wayland-0", "wayland", ":0", false, true}, ""},
    };
    // Each failing case is reported with its description, so a mismatch names the situation rather
    // than a position in the array.
    for (const Case& c : cases)
        EXPECT_EQ(PlatformInsteadOfQtsChoice(c.facts), c.platform) << c.what;
}

}  // namespace
