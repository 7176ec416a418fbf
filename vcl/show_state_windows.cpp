/*
 * Reads the starter's show command from the process's start-up information, when one was set, and
 * maps it.
 */
#include "show_state.h"

#include <windows.h>

TShowState StartUpShowState() {
    STARTUPINFOW startUp{};
    startUp.cb = sizeof startUp;
    GetStartupInfoW(&startUp);
    // Without STARTF_USESHOWWINDOW, wShowWindow carries no request and is ignored.
    if ((startUp.dwFlags & STARTF_USESHOWWINDOW) == 0)
        return TShowState::Normal;
    return ShowStateOfCommand(startUp.wShowWindow);
}
